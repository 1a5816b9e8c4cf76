/*
 * Turns atlas indexes into named frames and looks sprites up among them. ReadIndex goes entry by
 * entry and gives each page to the sprites that follow it, while the pixels stay unread behind a
 * loader. Shipped atlases are read once, at the first lookup; mounted ones can be added at run
 * time and are searched first. A sprite shares ownership of its frame, so it keeps it even after
 * the atlas is replaced or unmounted.
 */
#include "engine/render/sprite.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/restart.h"

namespace {

constexpr int kLargestPage = 2048;

using Frames = std::map<std::string, std::shared_ptr<const SpriteFrame>, std::less<>>;
using PageLoader = std::function<std::string(const std::string& file)>;

// White space ends a field, so a file name cannot contain any. `repeats` must be 0 or 1, as the
// stream fails on any other number.
TexturePtr ReadPage(std::istream& index, const PageLoader& load) {
    std::string file;
    int width = 0, height = 0;
    bool repeats = false;
    index >> file >> width >> height >> repeats;
    if (!index || width < 1 || height < 1 || width > kLargestPage || height > kLargestPage) return nullptr;
    // The loader outlives this parse, so it holds its own copies of `load` and the file name.
    TexturePtr page = Texture::FromLoader(width, height, [load, file] { return load(file); });
    page->repeats = repeats;
    return page;
}

std::shared_ptr<SpriteFrame> ReadFrame(std::istream& index, const TexturePtr& page) {
    auto frame = std::make_shared<SpriteFrame>();
    short x = 0, y = 0, width = 0, height = 0;
    Borders& borders = frame->borders;
    index >> frame->name >> x >> y >> width >> height >> frame->size.x >> frame->size.y;
    index >> frame->pivot.x >> frame->pivot.y >> borders.left >> borders.bottom >> borders.right >> borders.top;
    // The stream also fails on a number too large for a short, such as 40000. A null page means
    // that the sprite came before any page.
    if (!index || !page || frame->size.x <= 0 || frame->size.y <= 0) return nullptr;
    page->hasHalfSize = width < page->Width();  // only a page with a margin can share a sheet
    frame->texture = page;
    frame->uv = page->UvOf(x, y, width, height);
    return frame;
}

// The format is described in tools/assets/art.py.
std::optional<Frames> ReadIndex(std::istream& index, const PageLoader& load) {
    // Decimals are written with a point, whatever the global locale uses.
    index.imbue(std::locale::classic());
    Frames frames;
    TexturePtr page;
    // The map holds the same object as const; this pointer stays writable so that an `opaque`
    // entry can complete the sprite before it.
    std::shared_ptr<SpriteFrame> last;
    for (std::string kind; index >> kind;) {
        if (kind == "page") {
            page = ReadPage(index, load);
            if (!page) return std::nullopt;
        } else if (kind == "opaque") {
            Rect core;
            index >> core.min.x >> core.min.y >> core.max.x >> core.max.y;
            const bool inside = core.min.x >= 0 && core.min.y >= 0 && core.max.x <= 1 && core.max.y <= 1;
            if (!index || !last || !inside) return std::nullopt;
            last->opaque = core;
        } else {
            // An unknown kind ends up as null here, and so condemns the whole index.
            last = kind == "sprite" ? ReadFrame(index, page) : nullptr;
            if (!last) return std::nullopt;
            frames[last->name] = last;
        }
    }
    return frames;
}

Frames ReadShippedAtlases() {
    const std::filesystem::path folder = AssetPath("art");
    Frames all;
    // With an error code, a missing folder yields an empty range instead of an exception.
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, noFolder)) {
        if (entry.path().extension() != ".index") continue;
        std::ifstream index(entry.path());
        if (auto frames =
                ReadIndex(index, [folder](const std::string& file) { return ReadFile(folder / file).value_or(""); })) {
            // A name already in `all` stays as it is, so the first index read wins.
            all.merge(*frames);
        } else {
            Log::Error("The atlas index {} is damaged", entry.path().string());
        }
    }
    return all;
}

Frames& Mounted() {
    static Frames mounted;
    return mounted;
}

const ResetOnRestart unmount([] { Mounted().clear(); });

std::shared_ptr<const SpriteFrame> Find(std::string_view name) {
    static const Frames shipped = ReadShippedAtlases();
    if (const auto found = Mounted().find(name); found != Mounted().end()) return found->second;
    const auto found = shipped.find(name);
    return found != shipped.end() ? found->second : nullptr;
}

}  // namespace

Sprite::Sprite(std::string_view name) {
    if (name.empty()) return;
    frame_ = Find(name);
    if (!frame_) Log::Error("There is no sprite named \"{}\"", name);
}

// Each call makes a new frame, and sprites compare by frame pointer, so two made from one texture
// are not equal.
Sprite::Sprite(TexturePtr texture) {
    if (!texture) return;
    auto frame = std::make_shared<SpriteFrame>();
    frame->uv = texture->UvOf(0, 0, texture->Width(), texture->Height());
    frame->size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    frame->pivot = {0.5f, 0.5f};
    frame->texture = std::move(texture);
    frame_ = std::move(frame);
}

bool Sprite::Exists(std::string_view name) {
    return Find(name) != nullptr;
}

bool Sprite::Mount(std::string_view index, const PageLoader& readPage) {
    std::istringstream lines{std::string(index)};
    const auto frames = ReadIndex(lines, readPage);
    if (!frames) return false;
    // Reached only once the whole index has parsed, so a damaged one changes nothing.
    for (const auto& [name, frame] : *frames) Mounted()[name] = frame;
    return true;
}

const SpriteFrame& Sprite::Frame() const {
    static const SpriteFrame none;
    return frame_ ? *frame_ : none;
}

// A size of 40 × 20 with the pivot at (0.5, 0) gives (-20, 0) to (20, 20).
Rect Sprite::Bounds() const {
    const SpriteFrame& frame = Frame();
    const Vec2 corner = -frame.size * frame.pivot;
    return {corner, corner + frame.size};
}
