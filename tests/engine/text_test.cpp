/*
 * Checks text from UTF-8 strings up to pixels on the screen. The lower tests pass a string through
 * ShapeText and LayOutText, or GlyphsOf, and read back clusters and glyph numbers; the Label tests
 * add objects to the scene, and the last one also renders frames and measures the captured
 * picture. Offsets into text count UTF-8 bytes. Figures that depend on the fonts are compared with
 * a tolerance or with one another.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/pipeline/frame.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/label.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"
#include "net/typed_text.h"
#include "tests/support/frames.h"

namespace {

constexpr TextLocale kPersian{true, U'۰'};
constexpr TextLocale kEnglish{false, U'0'};

// The characters of each line as they stand from left to right. Persian letters are told by their place in the text.
std::vector<std::string> VisualLines(std::string_view text, TextLocale locale, float width = 0) {
    const ShapedText shaped = ShapeText(text, {.locale = locale});
    std::vector<std::string> lines;
    // A width of 0 sets no limit, so only line breaks in the text itself split it, even with wrap
    // on.
    for (const TextLine& line : LayOutText(shaped, {.wrap = true}, width, 0).lines) {
        std::string& visual = lines.emplace_back();
        for (const auto& [cluster, x] : line.clusters)
            visual += text.substr(cluster->begin, cluster->end - cluster->begin);
    }
    return lines;
}

// Writes the Persian letters of a test as the capitals A, B, C..., so that expected orders can be read in an editor.
std::string Persian(std::string_view pattern) {
    // A stands for the first letter and F for the sixth, so these capitals cannot stand for
    // themselves and Latin words in patterns are lower case. Other characters pass through as code
    // points, so a pattern must be ASCII.
    const std::u32string letters = U"بتسمنک";
    std::string text;
    for (char c : pattern) text += EncodeUtf8(c >= 'A' && c <= 'F' ? letters[c - 'A'] : static_cast<char32_t>(c));
    return text;
}

// Takes the first glyph of each cluster, spaces included, so back() belongs to the last cluster of
// the text.
std::vector<uint32_t> GlyphsOf(std::string_view text, const ShapingOptions& options = {}) {
    std::vector<uint32_t> glyphs;
    for (const ShapedParagraph& paragraph : ShapeText(text, options)) {
        for (const Cluster& cluster : paragraph.clusters) glyphs.push_back(cluster.glyphs.front().index);
    }
    return glyphs;
}

Label& AddLabel(std::string text, Vec2 box) {
    return World::Scene().AddChild().At(680, 384).Sized(box).Add<Label>(std::move(text), 30);
}

// The string takes 1 + 2 + 4 + 1 bytes, so the emoji spans bytes 3 to 6 and b starts at 7. In
// UTF-16 it takes 1 + 1 + 2 + 1 = 5 units; a limit of 3 would keep half of the emoji's pair, so
// the whole emoji goes.
TEST(Unicode, CountsAndCutsInUtf16UnitsWithoutSplittingCharacters) {
    const std::string text = "aس😀b";
    EXPECT_EQ(Utf16Length(text), 5);
    EXPECT_EQ(TruncateUtf16(text, 3), "aس");
    EXPECT_EQ(TruncateUtf16(text, 4), "aس😀");
    EXPECT_EQ(TruncateUtf16(text, 9), text);
    EXPECT_EQ(PreviousCharacter(text, 7), 3u);
    EXPECT_EQ(NextCharacter(text, 3), 7u);
    EXPECT_EQ(DecodeUtf8("a\xff\xd8"), U"a\ufffd\ufffd");
    EXPECT_EQ(TrimWhiteSpace("\u00a0 a b\n"), "a b");
    EXPECT_EQ(TrimWhiteSpace("  "), "");
}

TEST(Lettering, OrdersMixedDirectionsAndKeepsNumbersReadable) {
    struct Case {
        const char* logical;
        TextLocale locale;
        const char* visual;
    };
    // In Persian the line runs from the right even when it opens with a Latin word, yet a number
    // keeps its sign, percent sign and colons in reading order. In English the text decides: AB
    // joined! has Latin letters and runs from the left, AB CD! has none and runs from the right.
    const Case cases[] = {
        {"4/10", kPersian, "4/10"},
        {"-90", kPersian, "-90"},
        {"5 / 10", kPersian, "5 / 10"},
        {"AB -90", kPersian, "-90 BA"},
        {"AB +5% CD", kPersian, "DC +5% BA"},
        {"AB 01:57:20 x3", kPersian, "x3 01:57:20 BA"},
        {"AB 1.5, CD.", kPersian, ".DC ,1.5 BA"},
        {"sam AB iron wolf CD", kPersian, "DC iron wolf BA sam"},
        {"AB joined!", kEnglish, "BA joined!"},
        {"AB CD!", kEnglish, "!DC BA"},
    };
    for (const auto& [logical, locale, visual] : cases) {
        EXPECT_EQ(VisualLines(Persian(logical), locale), std::vector{Persian(visual)}) << logical;
    }
}

// At a width of 130 the first paragraph breaks after sam, and the space at the break is dropped. A
// \r\n is one break, so the \n after it makes exactly one empty line.
TEST(Lettering, WrapsRightToLeftTextFromItsFirstWord) {
    EXPECT_EQ(VisualLines(Persian("ABC sam DEF 12\r\n\nBA"), kPersian, 130),
              (std::vector{Persian("sam CBA"), Persian("12 FED"), Persian(""), Persian("AB")}));
}

TEST(Lettering, JoinsLettersAndSetsDigitsLikeTheWordsAroundThem) {
    const auto joined = GlyphsOf("ببب");
    EXPECT_EQ(std::set(joined.begin(), joined.end()).size(), 3u);
    EXPECT_EQ(GlyphsOf("ب<b>ب</b>ب", {.tags = true, .locale = kPersian}), joined);
    // Digits follow the word before them: after a Persian word 12 is drawn as ۱۲, while after sam
    // its 2 has the shape of a lone 2.
    EXPECT_EQ(GlyphsOf("سطح 12"), GlyphsOf("سطح ۱۲"));
    EXPECT_EQ(GlyphsOf("سطح sam12").back(), GlyphsOf("2").back());
    for (uint32_t glyph : GlyphsOf("گ٪Aé한★…")) EXPECT_NE(glyph, 0u);
}

// Names and messages with emoji: each picture is one glyph of the emoji font, however many characters make it, no
// glyph is the missing one, and the words stand in their order. A character that no font has shows the stand-in.
TEST(Lettering, DrawsEmojiAsOnePictureAmongTheWords) {
    struct Case {
        std::string text;
        TextLocale locale;
        std::vector<std::string> visual;  // the clusters from left to right, spaces left out
        int pictures;
    };
    const std::string family = "👨\u200D👩\u200D👧";
    // Two flags are four regional indicators, which must pair off two by two. The 1 after the
    // heart must stay text. In the last case the emoji does not count as Latin, so the line runs
    // from the right although the locale is English.
    const Case cases[] = {
        {"Sam😀", kEnglish, {"S", "a", "m", "😀"}, 1},
        {"🚀 Ace", kEnglish, {"🚀", "A", "c", "e"}, 1},
        {"🇮🇷🇬🇧", kEnglish, {"🇮🇷", "🇬🇧"}, 2},
        {"a" + family, kEnglish, {"a", family}, 1},
        {"👍🏽!", kEnglish, {"👍🏽", "!"}, 1},
        {"❤\uFE0F1", kEnglish, {"❤\uFE0F", "1"}, 1},
        {Persian("AB ") + "😀" + Persian(" C"), kPersian, {Persian("C"), "😀", Persian("B"), Persian("A")}, 1},
        {Persian("A ") + family + Persian(" B"), kPersian, {Persian("B"), family, Persian("A")}, 1},
        {Persian("A ") + "🚀", kEnglish, {"🚀", Persian("A")}, 1},
    };
    for (const Case& each : cases) {
        std::vector<std::string> visual;
        int pictures = 0;
        const ShapedText shaped = ShapeText(each.text, {.locale = each.locale});
        for (const TextLine& line : LayOutText(shaped, {}, 0, 0).lines) {
            for (const auto& [cluster, x] : line.clusters) {
                for (const ShapedGlyph& glyph : cluster->glyphs) EXPECT_NE(glyph.index, 0u) << each.text;
                if (cluster->font == &Font::Emoji()) {
                    ++pictures;
                    EXPECT_EQ(cluster->glyphs.size(), 1u) << each.text;
                }
                if (!cluster->space) visual.push_back(each.text.substr(cluster->begin, cluster->end - cluster->begin));
            }
        }
        EXPECT_EQ(visual, each.visual) << each.text;
        EXPECT_EQ(pictures, each.pictures) << each.text;
    }
    for (const char* stored : {"Sam\uE000", "名", "\U0001FAE9", "\u0301", "Tariq \u064E"}) {
        const std::vector<uint32_t> glyphs = GlyphsOf(stored);
        EXPECT_EQ(glyphs.back(), GlyphsOf("\uFFFD").back()) << stored;
        EXPECT_NE(glyphs.back(), 0u) << stored;
    }
}

// The rule that refuses what is typed knows the fonts: a character is drawn when, and only when, a font has it.
TEST(Lettering, TheTypedTextRuleKnowsWhatTheFontsDraw) {
    int differing = 0;
    for (char32_t character = 0x20; character < 0x110000; ++character) {
        // Surrogates are no characters, and private use ranges have no agreed meaning; one private
        // character is checked on its own below.
        if ((character >= 0xD800 && character < 0xE000) || (character >= 0xE000 && character < 0xF900) ||
            character >= 0xF0000) {
            continue;
        }
        const bool drawn = Font::For(character, false) != nullptr;
        // Each mismatch is counted but only five are printed, so a wrong range cannot flood the
        // log. The increment stands right of && so that agreeing characters are not counted.
        if (drawn != net::IsDrawn(character) && ++differing <= 5) {
            ADD_FAILURE() << std::hex << "U+" << static_cast<uint32_t>(character) << (drawn ? " is" : " is not")
                          << " drawn: run tools/drawn_characters.py";
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_FALSE(net::IsDrawn(U'\uE000'));
}

// An emoji stands as tall as the letters around it, in its own colours.
TEST(Lettering, DrawsEmojiInColourAtTheSizeOfTheText) {
    for (const float pixelsPerEm : {16.f, 38.f, 104.f}) {
        const std::vector<uint32_t> face = GlyphsOf("😀");
        const GlyphBitmap picture = Font::Emoji().Rasterise(face.front(), pixelsPerEm, 0);
        const GlyphBitmap letter = Font::Latin().Rasterise(GlyphsOf("H").front(), pixelsPerEm, 0);
        EXPECT_TRUE(picture.colour);
        ASSERT_EQ(picture.coverage.size(), static_cast<std::size_t>(picture.width) * picture.height * 4);
        EXPECT_GT(picture.height, letter.height) << pixelsPerEm;
        EXPECT_LT(picture.height, pixelsPerEm * 1.15f) << pixelsPerEm;
        EXPECT_NEAR(picture.top, letter.top, pixelsPerEm * 0.35f) << pixelsPerEm;
        // Index of the middle pixel's red value, with blue two places on. For a picture of 10 by
        // 10 it is (5 * 10 + 5) * 4 = 220.
        const std::size_t middle =
            (static_cast<std::size_t>(picture.height / 2) * picture.width + picture.width / 2) * 4;
        EXPECT_GT(picture.coverage[middle], picture.coverage[middle + 2]) << "a yellow face: more red than blue";
        EXPECT_FALSE(Font::Emoji().Rasterise(face.front(), pixelsPerEm, 2).colour) << "its outline";
    }
}

TEST(Label, ShrinksBeforeItCutsAndFollowsItsFields) {
    Label& label = AddLabel("Heavy shell", {400, 60});
    const float fullWidth = label.PreferredWidth();
    EXPECT_EQ(label.ShownSize(), 30);

    // At 70 percent of the width a size of 30 comes down to about 21; the range checked runs from
    // 19.9 to 21.1.
    label.object().Sized(fullWidth * 0.7f, 60);
    EXPECT_NEAR(label.ShownSize(), 20.5f, 0.6f);
    EXPECT_FALSE(label.IsCut());

    // The field is changed with no call to tell the label, so the getters must notice it. The size
    // stops at 15, half of 30, and what still does not fit is cut.
    label.text += " with a very long name";
    EXPECT_EQ(label.ShownSize(), 15);
    EXPECT_TRUE(label.IsCut());
    EXPECT_LE(label.TextRect().Size().x, fullWidth * 0.7f + 0.5f);

    label.wrap = true;
    label.object().sizeDelta.y = label.PreferredHeight();
    EXPECT_EQ(label.ShownSize(), 30);
    EXPECT_GT(label.LineCount(), 2);
}

TEST(Label, ReadsTagsOnlyWhenAskedTo) {
    const float plain = AddLabel("a < b", {}).PreferredWidth();
    Label& label = AddLabel("<color=#ff0000>a</color> < <b>b</b>", {});
    EXPECT_GT(label.PreferredWidth(), plain * 3);
    label.tags = true;
    // The lone < must stay a character, and bold must not widen the b, or the two widths would
    // differ.
    EXPECT_FLOAT_EQ(label.PreferredWidth(), plain);
}

TEST(Label, MovesTheCaretInTheDirectionOfTyping) {
    // Direction is 1 where typing moves right and -1 where it moves left. The box is 300 wide, so
    // the first caret stands at -150 for tank and at 150 for the Persian word.
    for (const auto& [text, direction] : {std::pair{"tank", 1.f}, {"تانک", -1.f}}) {
        Label& label = AddLabel(text, {300, 60});
        label.align = TextAlign::Start;
        EXPECT_NEAR(label.CaretPosition(0).x, -150 * direction, 0.01f);
        for (size_t at = 0; at < label.text.size(); at = NextCharacter(text, at)) {
            const size_t next = NextCharacter(text, at);
            EXPECT_GT((label.CaretPosition(next).x - label.CaretPosition(at).x) * direction, 0);
            EXPECT_EQ(label.OffsetAt(label.CaretPosition(next)), next);
        }
    }
}

TEST(Label, DrawsLettersOverTheirOutlineCentredInTheRectangle) {
    for (const char* text : {"HOH", "باز کن"}) {
        Label& label = AddLabel(text, {200, 60});
        label.color = {0, 1, 0, 1};
        label.outlineColor = {1, 0, 0, 1};
        label.outlineWidth = Label::kThickOutline;
        RunFrames();
        const Bitmap screen = CaptureScreen();
        const auto extentOf = [&](Pixel ink) {
            // The rectangle starts inside out, so the first matching pixel sets both corners; the
            // 1 added to the maximum makes a single pixel 1 wide. Blended edge pixels do not
            // match, hence the tolerances below.
            Rect extent{kCanvasSize, {}};
            for (int y = 330; y < 440; ++y) {
                for (int x = 560; x < 800; ++x) {
                    if (screen.At(x, y) != ink) continue;
                    extent = {{std::min<float>(extent.min.x, x), std::min<float>(extent.min.y, y)},
                              {std::max<float>(extent.max.x, x + 1), std::max<float>(extent.max.y, y + 1)}};
                }
            }
            return extent;
        };
        const Rect outline = extentOf({255, 0, 0, 255});
        EXPECT_NEAR(outline.Size().x - extentOf({0, 255, 0, 255}).Size().x, 7, 2.5f) << text;
        EXPECT_LT(Distance(outline.Centre(), {680, 384}), 3.5f) << text;
        // The next text is drawn in the same place, where this one would spoil its measurements.
        label.object().Destroy();
    }
}

}  // namespace
