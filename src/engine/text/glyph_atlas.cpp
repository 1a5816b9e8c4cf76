#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <vector>

#include "engine/text/font.h"

namespace {

constexpr int kPageSide = 1024;
// A page in colour takes four bytes a pixel, so as many bytes as a page of coverage at half the side.
constexpr int kColourPageSide = kPageSide / 2;
constexpr int kMaxPages = 6;
// A clear border, so that filtering never picks up a neighbour.
constexpr int kBorder = 1;

struct SizeStep {
    float upToOnScreen;
    int drawnAt;
};
// Small lettering is drawn at up to twice its size on screen, which is as much as bilinear filtering can average.
constexpr SizeStep kSizeSteps[] = {{10, 16}, {14, 21}, {19, 28}, {26, 38}, {36, 52}, {54, 72}, {90, 104}, {140, 144}};
constexpr int kLargestSize = 200;

int DrawnSize(float pixelsPerEm) {
    for (const SizeStep& step : kSizeSteps) {
        if (pixelsPerEm <= step.upToOnScreen) return step.drawnAt;
    }
    return kLargestSize;
}

// The glyph's coverage inside its border.
struct Block {
    int width, height;
    std::vector<uint8_t> coverage;
};

Block Bordered(const GlyphBitmap& glyph) {
    const int bytes = glyph.colour ? 4 : 1;
    Block block{glyph.width + 2 * kBorder, glyph.height + 2 * kBorder, {}};
    block.coverage.resize(static_cast<std::size_t>(block.width) * block.height * bytes);
    for (int y = 0; y < glyph.height; ++y) {
        std::copy_n(&glyph.coverage[static_cast<std::size_t>(y) * glyph.width * bytes], glyph.width * bytes,
                    &block.coverage[((y + kBorder) * block.width + kBorder) * bytes]);
    }
    return block;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    return std::hash<Font*>()(key.font) ^ (size_t{key.glyph} << 20 | key.pixelsPerEm << 10 | key.growthQuarters);
}

const AtlasGlyph& GlyphAtlas::Find(Font& font, uint32_t glyph, float pixelsPerEm, float growth) {
    const int size = DrawnSize(pixelsPerEm);
    const Key key{&font, glyph, size, RoundToInt(growth * size * 4)};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    AtlasGlyph placed = Place(font.Rasterise(glyph, size, key.growthQuarters / 4.f), size);
    return glyphs_[key] = std::move(placed);
}

AtlasGlyph GlyphAtlas::Place(const GlyphBitmap& bitmap, float pixelsPerEm) {
    Block block = Bordered(bitmap);
    const int side = bitmap.colour ? kColourPageSide : kPageSide;
    if (bitmap.coverage.empty() || block.width > side || block.height > side) return {};
    Shelves& shelves = bitmap.colour ? colour_ : coverage_;
    MakeRoom(shelves, bitmap.colour, block.width, block.height);
    shelves.page->Update(shelves.end, shelves.top, block.width, block.height, std::move(block.coverage));
    const Rect uv = shelves.page->UvOf(shelves.end, shelves.top, block.width, block.height);
    shelves.end += block.width;
    shelves.bottom = std::max(shelves.bottom, shelves.top + block.height);

    const auto inEms = [&](float x, float y) { return Vec2{x, y} / pixelsPerEm; };
    const Vec2 corner = inEms(bitmap.left - kBorder, bitmap.top + kBorder - block.height);
    return {shelves.page, {corner, corner + inEms(block.width, block.height)}, uv, bitmap.colour};
}

void GlyphAtlas::MakeRoom(Shelves& shelves, bool colour, int width, int height) {
    const int side = colour ? kColourPageSide : kPageSide;
    if (shelves.end + width > side) {
        shelves.top = shelves.bottom;
        shelves.end = 0;
    }
    if (shelves.page && shelves.top + height <= side) return;

    // Starting afresh bounds the memory. A frame under way keeps the pages it has used, and the next redraws its
    // glyphs.
    if (++pageCount_ > kMaxPages) {
        glyphs_.clear();
        coverage_ = {};
        colour_ = {};
        pageCount_ = 1;
        ++restarts_;
    }
    shelves.page = colour ? Texture::ColourBlocks(side, side) : Texture::Coverage(side, side);
    shelves.top = shelves.bottom = shelves.end = 0;
}
