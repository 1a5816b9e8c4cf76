#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/shaping.h"
#include "engine/text/text_format.h"

// Positions in a layout count from the top left corner of the rectangle, y downwards.
struct PlacedCluster {
    const Cluster* cluster = nullptr;
    float x = 0;
};

struct TextLine {
    size_t begin = 0;  // bytes of the source text
    float left = 0;
    float width = 0;
    float middle = 0;
    float baseline = 0;
    std::vector<PlacedCluster> clusters;  // from left to right
};

// A shaped text broken into lines and placed in a rectangle. It points into the shaped text, which must outlive it.
struct TextLayout {
    float size = 0;  // after shrinking
    float width = 0;
    float height = 0;
    bool cut = false;
    std::vector<TextLine> lines;

    // Where a caret stands before the character at a byte offset.
    const TextLine& LineAt(size_t offset) const;
    float CaretX(size_t offset) const;

    // The byte offset whose caret is nearest to a point.
    size_t OffsetAt(float x, float y) const;
};

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, float width, float height);

// Where the lines of any text laid out in a `width` × `height` box can lie, each from its left edge to its advance and
// a single line high, counted as in a layout. It takes no text, so it costs next to nothing. None when the box or the
// format lets a text spill out without end.
std::optional<Rect> LineRoom(const TextFormat& format, float width, float height);
