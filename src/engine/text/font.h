#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct hb_font_t;
struct FT_FaceRec_;
struct FT_LibraryRec_;

// A glyph's coverage, top row first. `left` and `top` place its corner relative to the pen, y up. A glyph in colour
// has four premultiplied bytes a pixel instead, red first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
    bool colour = false;
};

// One of the system fonts that the lettering is set in. Its file is opened when a text first needs it.
class Font {
public:
    static Font& Latin();
    static Font& Arabic();
    // Draws emoji in colour: the last font of the chain, and the first for what is shown as a picture.
    static Font& Emoji();
    // Draws what no font of the chain has, so that a name stored before the rule that refuses such characters shows a
    // mark where they are, never a missing glyph's box.
    static constexpr char32_t kStandIn = U'\uFFFD';

    // The font that draws a character best. Spaces and punctuation stay in the font of the words around them. A
    // character that is asked for as a picture (by the selector after it) is drawn by the emoji font when it can.
    // Null when no font has it.
    static Font* For(char32_t character, bool amongRightToLeft, bool asPicture = false);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    bool Has(char32_t character);
    hb_font_t* Shaper();

    // Turns the shaper's units into ems of the label's size.
    float EmsPerUnit();

    // The glyph for a label size of `pixelsPerEm`, grown on all sides by a round pen of radius `growPixels`. A font in
    // colour gives the glyph in colour, scaled from its pictures; grown, it gives the outline of the picture.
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
