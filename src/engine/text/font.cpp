/*
 * Picks a font for a character and turns its glyphs into bitmaps. Each font reads one file through
 * two libraries on demand: HarfBuzz answers which characters it has and shapes text, FreeType
 * draws. Both open face 0, so a glyph number from shaping means the same glyph when drawing. The
 * font's scale enters both the advances and the drawn size, and changing it in one place alone
 * would pull spacing and pictures apart. A glyph that cannot be loaded comes back as a bitmap with
 * empty coverage.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include <hb.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

constexpr float kSubpixels = 64;

// Characters shared by several scripts count through their script extensions; the block test adds
// those in the basic Arabic block whose script data does not name Arabic.
bool IsArabicScript(char32_t character) {
    return uscript_hasScript(character, USCRIPT_ARABIC) || ublock_getCode(character) == UBLOCK_ARABIC;
}

// Draws the glyph and frees it.
GlyphBitmap Render(FT_Glyph glyph) {
    GlyphBitmap result;
    // On success the outline is freed and `glyph` points to the new bitmap glyph; on failure it
    // still points to the outline. Either way one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        result = {static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), drawn.left, drawn.top, {}};
        for (int y = 0; y < result.height; ++y) {
            // Rows in FreeType's buffer may be padded, so they are copied one at a time. The other
            // functions here index coverage as y * width + x and need it packed.
            const uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
            result.coverage.insert(result.coverage.end(), row, row + result.width);
        }
    }
    FT_Done_Glyph(glyph);
    return result;
}

bool IsInterior(const GlyphBitmap& shape, int x, int y) {
    // Pixels on the rim count as edge, which also keeps the neighbour reads below inside the
    // buffer.
    if (x == 0 || y == 0 || x == shape.width - 1 || y == shape.height - 1) return false;
    const uint8_t* pixel = shape.coverage.data() + y * shape.width + x;
    // The bitwise and of the five bytes is 255 only when each of them is 255.
    return (pixel[0] & pixel[-1] & pixel[1] & pixel[-shape.width] & pixel[shape.width]) == 255;
}

// Stamps a soft-edged disc along the edge. Unlike stroking the contours, this leaves no pinholes where a thick pen
// crosses itself in dots and small loops.
GlyphBitmap Grow(const GlyphBitmap& shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphBitmap grown{shape.width + 2 * reach, shape.height + 2 * reach, shape.left - reach, shape.top + reach, {}};
    grown.coverage.resize(grown.width * grown.height);

    const int side = 2 * reach + 1;
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y) {
        // Values are signed, and a pixel's coverage is added to them later. With radius 1.5 the
        // entry at distance 1 is 127 and at distance 2 it is -127, so a full pixel gives 255 at
        // the first and 128 at the second, while a half covered one (128) fades to 1 at the
        // second.
        for (int x = -reach; x <= reach; ++x) disc.push_back(static_cast<int>(255 * (radius - std::hypot(x, y))));
    }

    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const int coverage = shape.coverage[y * shape.width + x];
            if (coverage == 0) continue;
            // Pixels walled in by full ones need no disc, since the edge pixels around them stamp
            // theirs farther out. This spares most of the work in thick letters.
            if (IsInterior(shape, x, y)) {
                grown.coverage[(y + reach) * grown.width + x + reach] = 255;
                continue;
            }
            for (int row = 0; row < side; ++row) {
                // The shape's pixel (x, y) lies at (x + reach, y + reach) in the grown bitmap, so
                // the corner of its disc falls on (x, y) and the stamp stays in bounds.
                uint8_t* target = grown.coverage.data() + (y + row) * grown.width + x;
                const int* stamp = disc.data() + row * side;
                for (int column = 0; column < side; ++column) {
                    const int value = stamp[column] + coverage;
                    // Overlapping discs keep the highest value instead of adding up, which would
                    // harden the soft edge.
                    if (value > target[column]) target[column] = value > 255 ? 255 : value;
                }
            }
        }
    }
    return grown;
}

// The glyph's picture of the font's size nearest above, in colour, scaled to `pixelsPerEm` by averaging: each pixel
// of the result covers a square of the picture.
GlyphBitmap Picture(FT_Face face, uint32_t glyph, float pixelsPerEm) {
    // Sizes are told in 64ths of a pixel: the smallest at least as large, or else the largest.
    const auto ppem = [&](int at) { return face->available_sizes[at].y_ppem / kSubpixels; };
    int strike = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i) {
        // The order of the sizes does not matter. For 30 pixels, both 20, 40, 80 and 80, 40, 20
        // end at 40.
        const bool larger = ppem(strike) < pixelsPerEm && ppem(i) > ppem(strike);
        const bool nearer = ppem(i) >= pixelsPerEm && ppem(i) < ppem(strike);
        if (larger || nearer) strike = i;
    }
    if (FT_Select_Size(face, strike) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return {};
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
    const FT_Bitmap& drawn = face->glyph->bitmap;
    // Only four-byte colour bitmaps can be read by the loop below; an empty one would leave
    // nothing to average.
    if (drawn.pixel_mode != FT_PIXEL_MODE_BGRA || drawn.width == 0 || drawn.rows == 0) return {};

    const float factor = pixelsPerEm / static_cast<float>(face->size->metrics.y_ppem);
    // At least one pixel stays on each side, however small the text, so that `span` never divides
    // by zero.
    const int width = std::max(1, static_cast<int>(std::lround(drawn.width * factor)));
    const int height = std::max(1, static_cast<int>(std::lround(drawn.rows * factor)));
    GlyphBitmap result{width,
                       height,
                       static_cast<int>(std::lround(face->glyph->bitmap_left * factor)),
                       static_cast<int>(std::lround(face->glyph->bitmap_top * factor)),
                       {},
                       true};
    result.coverage.resize(static_cast<std::size_t>(width) * height * 4);
    const auto span = [](int at, int count, int of) {
        const int first = at * of / count;
        // Ten source pixels over four give 0-2, 2-5, 5-7 and 7-10, without gaps. When enlarging,
        // the end is pushed to at least one past the start, so a span is never empty and `count`
        // below is at least 1.
        return std::pair{first, std::max(first + 1, (at + 1) * of / count)};
    };
    for (int y = 0; y < height; ++y) {
        const auto [top, bottom] = span(y, height, static_cast<int>(drawn.rows));
        for (int x = 0; x < width; ++x) {
            const auto [left, right] = span(x, width, static_cast<int>(drawn.width));
            // FreeType's colours are premultiplied by alpha, so each channel can be averaged by
            // itself without clear pixels tinting the result.
            int sums[4] = {};
            for (int row = top; row < bottom; ++row) {
                const uint8_t* pixel = drawn.buffer + row * drawn.pitch + left * 4;
                for (int column = left; column < right; ++column, pixel += 4) {
                    sums[0] += pixel[2];  // from blue, green, red and alpha
                    sums[1] += pixel[1];
                    sums[2] += pixel[0];
                    sums[3] += pixel[3];
                }
            }
            const int count = (bottom - top) * (right - left);
            uint8_t* target = result.coverage.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            for (int channel = 0; channel < 4; ++channel) target[channel] = static_cast<uint8_t>(sums[channel] / count);
        }
    }
    return result;
}

// How much of each pixel the picture covers.
GlyphBitmap Silhouette(const GlyphBitmap& picture) {
    GlyphBitmap shape{picture.width, picture.height, picture.left, picture.top, {}};
    // Alpha is the fourth byte of each pixel. The result is not marked as colour, so it holds one
    // byte a pixel, as Grow expects.
    for (std::size_t i = 3; i < picture.coverage.size(); i += 4) shape.coverage.push_back(picture.coverage[i]);
    return shape;
}

}  // namespace

// The same object is returned at each call. Shaping compares fonts by address and the glyph atlas
// uses the address in its key, so a font must stay a single object.
Font& Font::Latin() {
    static Font font("/usr/share/fonts/opentype/lemonada/Lemonada-Bold.otf", 1.0f);
    return font;
}

Font& Font::Arabic() {
    static Font font("/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", 1.1f);
    return font;
}

// The emoji font's pictures are a little taller than the letters' capitals, so they stand a little smaller.
Font& Font::Emoji() {
    static Font font("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 0.9f);
    return font;
}

Font* Font::For(char32_t character, bool amongRightToLeft, bool asPicture) {
    static Font korean("/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf", 1.05f);
    static Font fallback("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 1.0f);

    const bool picture = asPicture || u_hasBinaryProperty(character, UCHAR_EMOJI_PRESENTATION) ||
                         u_hasBinaryProperty(character, UCHAR_EMOJI_MODIFIER);
    if (picture && Emoji().Has(character)) return &Emoji();
    // The Latin font has Arabic letters too, but joins some of them wrongly.
    if (IsArabicScript(character) && Arabic().Has(character)) return &Arabic();
    // Spaces, digits and punctuation in right-to-left text come here, having failed the script
    // test above.
    if (amongRightToLeft && Arabic().Has(character)) return &Arabic();
    if (Latin().Has(character)) return &Latin();
    if (uscript_hasScript(character, USCRIPT_HANGUL) && korean.Has(character)) return &korean;
    // Arabic and Korean are asked again for characters that their script tests turned away. Emoji
    // comes last, so a symbol that a text font has is drawn as a letter unless a picture was
    // wanted.
    for (Font* font : {&fallback, &Arabic(), &korean, &Emoji()}) {
        if (font->Has(character)) return font;
    }
    return nullptr;
}

Font::Font(std::string path, float scale) : path_(std::move(path)), scale_(scale) {}

Font::~Font() {
    hb_font_destroy(shaper_);
    // Closing the library also frees the faces opened from it, so `face_` must not be released
    // separately.
    if (library_) FT_Done_FreeType(library_);
}

bool Font::Has(char32_t character) {
    hb_codepoint_t glyph = 0;
    // Looks the character up in the font's character map without shaping. The first call opens the
    // file, so it throws if the font is missing.
    return hb_font_get_nominal_glyph(Shaper(), character, &glyph);
}

hb_font_t* Font::Shaper() {
    if (shaper_) return shaper_;
    hb_blob_t* file = hb_blob_create_from_file_or_fail(path_.c_str());
    if (!file) throw std::runtime_error("The font " + path_ + " is not installed");
    hb_face_t* face = hb_face_create(file, 0);
    shaper_ = hb_font_create(face);
    // HarfBuzz counts references: the font holds the face and the face holds the file, so only the
    // local references are dropped here.
    hb_face_destroy(face);
    hb_blob_destroy(file);
    return shaper_;
}

float Font::EmsPerUnit() {
    // HarfBuzz's default scale is the font's own units. With 1000 units to the em and a scale of
    // 1.1, an advance of 600 becomes 0.66 ems.
    return scale_ / static_cast<float>(hb_face_get_upem(hb_font_get_face(Shaper())));
}

FT_Face Font::Face() {
    if (!library_) FT_Init_FreeType(&library_);
    if (!face_ && FT_New_Face(library_, path_.c_str(), 0, &face_) != 0) {
        throw std::runtime_error("The font " + path_ + " cannot be read");
    }
    return face_;
}

GlyphBitmap Font::Rasterise(uint32_t glyph, float pixelsPerEm, float growPixels) {
    if (FT_HAS_COLOR(Face())) {
        GlyphBitmap picture = Picture(face_, glyph, pixelsPerEm * scale_);
        if (growPixels <= 0 || picture.coverage.empty()) return picture;
        return Grow(Silhouette(picture), growPixels);
    }
    // The size is set at each call because the face keeps the last one. Zero for width and
    // resolution means the same as the height and 72 dpi, where a point is a pixel: 20 pixels at
    // scale 1.1 are passed as 1408.
    FT_Set_Char_Size(Face(), 0, std::lround(pixelsPerEm * scale_ * kSubpixels), 0, 0);
    FT_Glyph outline = nullptr;
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (FT_Get_Glyph(face_->glyph, &outline) != 0) return {};
    GlyphBitmap shape = Render(outline);
    // A space has no coverage. Growing it would make a blank bitmap with a real size, which would
    // take up room on the atlas.
    return growPixels > 0 && !shape.coverage.empty() ? Grow(shape, growPixels) : shape;
}
