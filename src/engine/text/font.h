#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct hb_font_t;
struct FT_FaceRec_;
struct FT_LibraryRec_;

// A glyph's coverage, top row first. `left` and `top` place its corner relative to the pen, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

// One of the system fonts that the lettering is set in. Its file is opened when a text first needs it.
class Font {
public:
    static Font& Latin();
    static Font& Arabic();

    // The font that draws a character best. Spaces and punctuation stay in the font of the words around them.
    static Font& For(char32_t character, bool amongRightToLeft);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    bool Has(char32_t character);
    hb_font_t* Shaper();

    // Turns the shaper's units into ems of the label's size.
    float EmsPerUnit();

    // The glyph for a label size of `pixelsPerEm`, grown on all sides by a round pen of radius `growPixels`.
    GlyphBitmap Rasterise(uint32_t glyph, float pixelsPerEm, float growPixels);

private:
    // `scale` evens out the fonts: at one label size all scripts look equally large.
    Font(std::string path, float scale);

    FT_FaceRec_* Face();

    std::string path_;
    float scale_;
    hb_font_t* shaper_ = nullptr;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
};
