/*
 * Makes textures from their various sources and marks when their pixels change. The constructor is
 * private, so each texture comes from a factory that fills in one source. Update and SetDrawing
 * then renew the version, by which a frame notices the change.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/render/pipeline/draw_list.h"

namespace {

std::atomic<int> living;

}  // namespace

Texture::Texture(int width, int height) : width_(width), height_(height) {
    ++living;
}

Texture::~Texture() {
    --living;
}

int Texture::LiveCount() {
    return living;
}

// One counter serves all textures, which keeps versions unique among them. The first is 1, so 0
// can stand for none.
std::uint64_t Texture::NextVersion() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

// `load` may be null, as it is for a sheet.
TexturePtr Texture::FromLoader(int width, int height, std::function<std::string()> load) {
    TexturePtr texture(new Texture(width, height));
    texture->load_ = std::move(load);
    return texture;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
    // The size is read here, before the bitmap is moved from.
    TexturePtr texture(new Texture(bitmap.width, bitmap.height));
    texture->bitmap_ = std::move(bitmap);
    return texture;
}

TexturePtr Texture::Coverage(int width, int height) {
    TexturePtr texture(new Texture(width, height));
    texture->coverage_ = true;
    return texture;
}

TexturePtr Texture::ColourBlocks(int width, int height) {
    TexturePtr texture(new Texture(width, height));
    texture->colourBlocks_ = true;
    return texture;
}

TexturePtr Texture::FromPng(std::string_view bytes) {
    try {
        return FromBitmap(Bitmap::Decode(bytes));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

TexturePtr Texture::RenderTarget(int width, int height) {
    TexturePtr texture(new Texture(width, height));
    // Starts with an empty draw list, so Drawing() is not null before the first camera draws.
    texture->SetDrawing(std::make_shared<DrawList>());
    return texture;
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = FromBitmap(Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

// Rows count downwards but v runs upwards, so the block's lower edge gives the smaller v. On a 200
// × 100 texture, the 100 × 40 block at (50, 20) spans (0.25, 0.4) to (0.75, 0.8).
Rect Texture::UvOf(int x, int y, int width, int height) const {
    const auto at = [this](float column, float row) { return Vec2{column / width_, 1 - row / height_}; };
    return {at(x, y + height), at(x + width, y)};
}

void Texture::Update(int x, int y, int width, int height, std::vector<std::uint8_t> coverage) {
    if (!coverage_ && !colourBlocks_) throw std::logic_error("Only a coverage texture is written a block at a time");
    const std::ptrdiff_t bytesPerPixel = colourBlocks_ ? 4 : 1;
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > width_ || y + height > height_ ||
        std::ssize(coverage) != bytesPerPixel * width * height) {
        throw std::out_of_range("A texture update lies outside the texture");
    }
    // A block without area passes the checks but changes no pixels, so the version stays.
    if (coverage.empty()) return;
    blocks_.push_back({x, y, width, height, std::move(coverage)});
    version_ = NextVersion();
}

void Texture::SetDrawing(std::shared_ptr<const DrawList> drawing) {
    drawing_ = std::move(drawing);
    stale_ = true;
    // Renewed even when the same list is given again.
    version_ = NextVersion();
}
