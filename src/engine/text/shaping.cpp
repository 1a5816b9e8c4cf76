/*
 * Turns a text into paragraphs of positioned glyph clusters. ShapeText reads the markup and splits
 * it at line feeds; each ParagraphShaper then works out direction, levels, line breaks and fonts
 * in its constructor, and Shape hands runs of one font and level to HarfBuzz. Everything about a
 * character is found by its index in the paragraph, so each step must keep the number of
 * characters unchanged. Clusters come out in typing order, also in right-to-left runs, with widths
 * in ems and offsets in bytes of the source.
 */
#include "engine/text/shaping.h"

#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "engine/text/font.h"
#include "engine/text/unicode.h"

namespace {

// The Arabic font's own space closes up once the words on both sides are outlined.
constexpr float kMinSpaceEms = 0.33f;

using Characters = std::span<const StyledCharacter>;

bool IsDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

// A text in the form that ICU reads, with the position of each character in it.
struct Utf16Text {
    std::u16string units;
    std::vector<int32_t> positions;

    explicit Utf16Text(std::u32string_view codes) {
        for (char32_t code : codes) {
            // Noted before the units are added. An emoji followed by "a" gives positions 0 and 2,
            // as the emoji takes two units.
            positions.push_back(Size());
            if (U_IS_BMP(code)) {
                units += static_cast<char16_t>(code);
            } else {
                units += {U16_LEAD(code), U16_TRAIL(code)};
            }
        }
    }

    int32_t Size() const { return static_cast<int32_t>(units.size()); }
};

bool RunsRightToLeft(std::u32string_view codes, const TextLocale& locale) {
    if (std::ranges::none_of(codes, IsRightToLeftLetter)) return false;
    // Mixed text follows the locale; text whose letters are all right-to-left runs that way in any
    // locale.
    return locale.rightToLeft || std::ranges::none_of(codes, IsLeftToRightLetter);
}

// Among right-to-left words the standard rules would move the sign of "-90" behind the number. Passing the sign off
// as a digit keeps the two together.
std::u32string GlueSignsToNumbers(std::u32string codes) {
    for (size_t i = 0; i + 1 < codes.size(); ++i) {
        const bool sign = std::u32string_view(U"+-#").find(codes[i]) != std::u32string_view::npos;
        // For "-90" the rules see "990". A sign after a letter or digit, as in "5-3", is left
        // alone. Only the copy given to the bidi algorithm changes, not what is drawn.
        if (sign && u_isdigit(codes[i + 1]) && (i == 0 || !u_isalnum(codes[i - 1]))) codes[i] = codes[i + 1];
    }
    // Going forwards lets a second percent sign follow the first, which is a digit by then.
    for (size_t i = 1; i < codes.size(); ++i) {
        if (codes[i] == U'%' && u_isdigit(codes[i - 1])) codes[i] = codes[i - 1];
    }
    return codes;
}

std::vector<uint8_t> EmbeddingLevels(const std::u32string& codes, bool rightToLeft) {
    std::vector<uint8_t> levels(codes.size());
    // Level 0 throughout means left to right, so most texts skip the algorithm.
    if (std::ranges::none_of(codes, IsRightToLeftLetter)) return levels;
    const Utf16Text text(GlueSignsToNumbers(codes));
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    UErrorCode status = U_ZERO_ERROR;
    // ICU keeps a pointer to the text instead of a copy, so `text` must live until the levels have
    // been read.
    ubidi_setPara(bidi.getAlias(), text.units.data(), text.Size(), rightToLeft, nullptr, &status);
    for (size_t i = 0; i < codes.size(); ++i) levels[i] = ubidi_getLevelAt(bidi.getAlias(), text.positions[i]);
    return levels;
}

std::vector<bool> LineStarts(std::u32string_view codes) {
    UErrorCode status = U_ZERO_ERROR;
    static const icu::LocalUBreakIteratorPointer breaker(ubrk_open(UBRK_LINE, "en", nullptr, 0, &status));
    const Utf16Text text(codes);
    ubrk_setText(breaker.getAlias(), text.units.data(), text.Size(), &status);
    std::vector<bool> starts(codes.size());
    // The first boundary asked for lies after position 0 and the end is left out, so only starts
    // inside the paragraph are marked.
    for (int32_t at = ubrk_next(breaker.getAlias()); at != UBRK_DONE && at < text.Size();
         at = ubrk_next(breaker.getAlias())) {
        // Boundaries are counted in UTF-16 units; the sorted positions turn them back into
        // character indices.
        starts[std::ranges::lower_bound(text.positions, at) - text.positions.begin()] = true;
    }
    return starts;
}

// Digits that belong to a Latin name or a "#" code stay as they were written.
void LocaliseDigits(std::u32string& codes, char32_t zero) {
    bool amongLatin = false;
    for (auto word = codes.begin(); word != codes.end();) {
        // Searching from the second character lets each later word keep its leading space and
        // always moves on.
        const auto end = std::find(word + 1, codes.end(), U' ');
        const std::span letters(word, end);
        if (std::ranges::any_of(letters, IsRightToLeftLetter)) amongLatin = false;
        // A word without letters keeps the verdict of the words before it: the 12 in "Room 12"
        // stays as typed, but after an Arabic word it is localised. In a word with both kinds of
        // letters, the Latin ones win.
        if (std::ranges::any_of(letters, IsLeftToRightLetter)) amongLatin = true;
        if (!amongLatin && std::ranges::count(letters, U'#') == 0) {
            for (char32_t& code : letters) code = IsDigit(code) ? zero + (code - U'0') : code;
        }
        word = end;
    }
}

// Marks and joiners must reach the shaper together with the letter they follow.
bool ClingsToPrevious(char32_t code) {
    return (U_GET_GC_MASK(code) & (U_GC_M_MASK | U_GC_CF_MASK)) != 0;
}

// Shapes one paragraph, a run of one font and direction at a time.
class ParagraphShaper {
public:
    ParagraphShaper(Characters characters, size_t endOffset, const ShapingOptions& options)
        : characters_(characters), endOffset_(endOffset) {
        for (const StyledCharacter& character : characters) codes_ += character.code;
        rightToLeft_ = RunsRightToLeft(codes_, options.locale);
        // Text without any letters, such as a lone number, is laid out left to right but still
        // starts at the right in a right-to-left locale.
        startsAtRight_ =
            rightToLeft_ || (options.locale.rightToLeft && std::ranges::none_of(codes_, IsLeftToRightLetter));
        levels_ = EmbeddingLevels(codes_, rightToLeft_);
        lineStarts_ = LineStarts(codes_);
        // Comes after the levels and breaks, which are thus worked out from the digits as typed,
        // and before the fonts, which must have the digits that are shown.
        if (rightToLeft_) LocaliseDigits(codes_, options.locale.zeroDigit);
        ChooseFonts(options.preferredFont);
    }

    ShapedParagraph Shape() const {
        ShapedParagraph paragraph{OffsetOf(0), rightToLeft_, startsAtRight_, {}};
        for (size_t begin = 0, end = 0; begin < codes_.size(); begin = end) {
            while (end < codes_.size() && fonts_[end] == fonts_[begin] && levels_[end] == levels_[begin]) ++end;
            ShapeRun(begin, end, paragraph.clusters);
        }
        // Going backwards, each cluster ends where the next begins and the last at the paragraph's
        // end. Bytes of tags between two characters so belong to the cluster before them, leaving
        // no gap in the offsets.
        size_t end = endOffset_;
        for (auto cluster = paragraph.clusters.rbegin(); cluster != paragraph.clusters.rend(); ++cluster) {
            cluster->end = std::exchange(end, cluster->begin);
        }
        return paragraph;
    }

private:
    // An index past the last character gives the paragraph's end, so an empty paragraph still has
    // an offset.
    size_t OffsetOf(size_t index) const { return index < characters_.size() ? characters_[index].offset : endOffset_; }

    // An emoji and what joins it to the next (a joiner, a skin tone, a selector, a flag's tags) go to the shaper as
    // one run, which makes them one picture.
    void ChooseFonts(Font* preferred) {
        // Each pass adds exactly one font, so `fonts_.back()` is that of the previous character
        // wherever i > 0 has been checked.
        for (size_t i = 0; i < codes_.size(); ++i) {
            const char32_t code = codes_[i];
            const bool asPicture = i + 1 < codes_.size() && codes_[i + 1] == U'\uFE0F';
            const bool joinsEmoji = i > 0 && fonts_.back() == &Font::Emoji() && Font::Emoji().Has(code) &&
                                    (codes_[i - 1] == U'\u200D' || u_hasBinaryProperty(code, UCHAR_EMOJI_MODIFIER));
            // A mark with no letter under it shows the stand-in, as a character that no font has does.
            const bool loneMark =
                (U_GET_GC_MASK(code) & U_GC_M_MASK) != 0 && (i == 0 || u_isUWhiteSpace(codes_[i - 1]));
            if (loneMark) {
                // The code itself is replaced because ShapeRun reads `codes_`; choosing another
                // font alone would still ask for the old character.
                codes_[i] = Font::kStandIn;
                fonts_.push_back(Font::For(Font::kStandIn, false));
            } else if (i > 0 && (ClingsToPrevious(code) || joinsEmoji)) {
                fonts_.push_back(fonts_.back());
            } else if (preferred && preferred->Has(code) && !asPicture &&
                       !u_hasBinaryProperty(code, UCHAR_EMOJI_PRESENTATION)) {
                fonts_.push_back(preferred);
            } else {
                // Keeps a space or punctuation mark after Arabic in that font even where its level
                // is even, so the run is not split there.
                const bool afterArabic = i > 0 && fonts_.back() == &Font::Arabic() && !u_isalnum(code);
                Font* font = Font::For(code, levels_[i] % 2 == 1 || afterArabic, asPicture);
                if (!font) {
                    codes_[i] = Font::kStandIn;
                    font = Font::For(Font::kStandIn, false);
                }
                fonts_.push_back(font);
            }
        }
    }

    Cluster StartCluster(size_t index) const {
        Cluster cluster;
        cluster.begin = OffsetOf(index);
        cluster.font = fonts_[index];
        cluster.level = levels_[index];
        cluster.space = codes_[index] == U' ';
        cluster.mayStartLine = lineStarts_[index];
        cluster.emphasis = characters_[index].emphasis;
        return cluster;
    }

    void ShapeRun(size_t begin, size_t end, std::vector<Cluster>& clusters) const {
        const bool backwards = levels_[begin] % 2 == 1;
        const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
        // HarfBuzz gets the whole paragraph and the part to shape, so letters at the ends of a run
        // can take the form that their neighbours call for. Its cluster values are then indices
        // into `codes_`, as StartCluster needs.
        hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(codes_.data()), codes_.size(), begin,
                            end - begin);
        hb_buffer_set_direction(buffer.get(), backwards ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        // Left unset, the language would be guessed from the process's locale, and shaping could
        // differ between machines. The guess below then fills in the script.
        hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(fonts_[begin]->Shaper(), buffer.get(), nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        const float ems = fonts_[begin]->EmsPerUnit();
        const size_t first = clusters.size();
        for (unsigned i = 0; i < count; ++i) {
            // Glyphs of one cluster come next to each other. A letter and its mark may give two
            // glyphs in one cluster, and a ligature one glyph for several characters.
            if (i == 0 || glyphs[i].cluster != glyphs[i - 1].cluster)
                clusters.push_back(StartCluster(glyphs[i].cluster));
            Cluster& cluster = clusters.back();
            // Places are relative to the start of the cluster, so layout can move it as a whole.
            cluster.glyphs.push_back(
                {glyphs[i].codepoint, cluster.advance + places[i].x_offset * ems, places[i].y_offset * ems});
            cluster.advance += places[i].x_advance * ems;
            if (cluster.space) cluster.advance = std::max(cluster.advance, kMinSpaceEms);
        }
        // HarfBuzz returns right-to-left glyphs from left to right as seen. Turning the clusters
        // round restores typing order, which Shape relies on to set their ends.
        if (backwards) std::reverse(clusters.begin() + first, clusters.end());
    }

    Characters characters_;
    size_t endOffset_;
    std::u32string codes_;
    bool rightToLeft_ = false;
    bool startsAtRight_ = false;
    std::vector<uint8_t> levels_;
    std::vector<bool> lineStarts_;
    std::vector<Font*> fonts_;
};

}  // namespace

// The result is never empty: an empty text gives one empty paragraph, and a line feed at the end
// adds another. Label's cache takes an empty result to mean not shaped yet.
ShapedText ShapeText(std::string_view text, const ShapingOptions& options) {
    const std::vector<StyledCharacter> characters = ReadMarkup(text, options.tags);
    ShapedText paragraphs;
    for (auto begin = characters.begin();;) {
        const auto end = std::ranges::find(begin, characters.end(), U'\n', &StyledCharacter::code);
        const bool last = end == characters.end();
        paragraphs.push_back(ParagraphShaper({begin, end}, last ? text.size() : end->offset, options).Shape());
        if (last) return paragraphs;
        begin = end + 1;
    }
}
