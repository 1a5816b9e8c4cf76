#pragma once

// `Start` is the side that the text is read from: right for Persian, left for English.
enum class TextAlign { Left, Center, Right, Start };
enum class VerticalAlign { Top, Middle, Bottom };

constexpr TextAlign Mirrored(TextAlign align) {
    return align == TextAlign::Left ? TextAlign::Right : align == TextAlign::Right ? TextAlign::Left : align;
}

// How a text is set into its rectangle. A side of the rectangle that has no length sets no limit.
struct TextFormat {
    float size = 24;  // the height of an em, in canvas units
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;

    // A text that does not fit shrinks, down to this share of `size`; 1 never shrinks.
    float minScale = 0.5f;

    // What still does not fit is cut off with "…". Without this it spills out.
    bool ellipsis = true;

    float lineSpacing = 1;

    bool operator==(const TextFormat&) const = default;
};
