#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/markup.h"
#include "engine/text/text_locale.h"

class Font;

// Lengths here are in ems, so one shaping serves every size that a label tries.
struct ShapedGlyph {
    uint32_t index = 0;
    float x = 0;  // from the left edge of its cluster
    float y = 0;
};

// The smallest piece that a line can be cut into: a letter with its marks, or a ligature.
struct Cluster {
    size_t begin = 0;  // bytes of the source text
    size_t end = 0;
    Font* font = nullptr;
    std::vector<ShapedGlyph> glyphs;
    float advance = 0;
    uint8_t level = 0;  // of embedding: odd runs right to left
    bool space = false;
    bool mayStartLine = false;
    TextEmphasis emphasis;

    bool RightToLeft() const { return level % 2 == 1; }
};

// The text between two line feeds, in logical order.
struct ShapedParagraph {
    size_t begin = 0;
    bool rightToLeft = false;
    // The side it is read from. A paragraph without letters takes the side of the interface language.
    bool startsAtRight = false;
    std::vector<Cluster> clusters;
};

using ShapedText = std::vector<ShapedParagraph>;

struct ShapingOptions {
    bool tags = false;
    Font* preferredFont = nullptr;
    TextLocale locale;

    bool operator==(const ShapingOptions&) const = default;
};

// Finds directions, fonts, joined letter forms and the places where a line may break. Gives at least one paragraph.
ShapedText ShapeText(std::string_view text, const ShapingOptions& options);
