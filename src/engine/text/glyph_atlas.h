#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/texture.h"

class Font;
struct GlyphBitmap;

struct AtlasGlyph {
    TexturePtr page;  // null for a glyph without ink
    Rect area;        // around the pen, in ems
    Rect uv;
    bool colour = false;  // drawn as it is, not in the letters' colour
};

// White pictures of the glyphs that have been drawn. They come in a few steps of size, each finer than the screen
// needs, so that lettering stays crisp between pixels and an animated scale draws only a handful of new ones.
class GlyphAtlas {
public:
    static GlyphAtlas& Shared();

    // `growth` thickens the glyph on all sides, in ems. The result is good until the next call.
    const AtlasGlyph& Find(Font& font, uint32_t glyph, float pixelsPerEm, float growth);
    std::size_t GlyphCount() const { return glyphs_.size(); }
    // How often the atlas has started afresh, forgetting every glyph.
    int Restarts() const { return restarts_; }

private:
    struct Key {
        Font* font;
        uint32_t glyph;
        int pixelsPerEm;
        int growthQuarters;  // of a pixel

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    // One kind of page, filled in shelves from the top left.
    struct Shelves {
        TexturePtr page;
        int top = 0;
        int bottom = 0;
        int end = 0;
    };

    AtlasGlyph Place(const GlyphBitmap& bitmap, float pixelsPerEm);
    void MakeRoom(Shelves& shelves, bool colour, int width, int height);

    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    Shelves coverage_;
    Shelves colour_;
    int pageCount_ = 0;
    int restarts_ = 0;
};
