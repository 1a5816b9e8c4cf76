#pragma once

#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_format.h"

class Font;
struct TextLayout;

// Shows a text in its object's rectangle, in the interface and in the world alike; on an object without one, the text
// is aligned on the object's position. The text stays in typing order: joining and direction are worked out here, and
// again only when a field or the rectangle has changed. `color` is that of the letters, and its alpha fades the whole.
class Label : public Renderer, public TextFormat {
public:
    static constexpr float kThickOutline = 1.f / 9;

    explicit Label(std::string text = {}, float size = 24);
    ~Label() override;

    void Draw(Painter& painter) override;
    void Skip(Painter& painter) override;
    Rect Bounds() const override;
    // Known without laying the text out, in a rectangle that limits both sides; none on an object without one.
    std::optional<Extent> Reach() const override;

    // The room that the text asks for at its full size: unwrapped, and wrapped to the rectangle or a given width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    float PreferredHeight(float width) const;

    // The text as it is shown, after shrinking and cutting.
    int LineCount() const;
    float ShownSize() const;
    bool IsCut() const;
    Rect TextRect() const;

    // For an input field, in the object's own space: the middle of a caret before a byte of the text, and the byte
    // nearest to a point.
    Vec2 CaretPosition(size_t offset) const;
    size_t OffsetAt(Vec2 point) const;

    std::string text;
    // Reads <b> and <color=#rrggbb>. Never for a text that holds anything a player typed.
    bool tags = false;
    // Takes the place of the usual font for every character that it has.
    Font* font = nullptr;

    // Both lengths are shares of the size, so they shrink with the letters. Zero leaves the effect out.
    float outlineWidth = 0;
    Vec2 shadowOffset;
    Color outlineColor{0, 0, 0, 1};
    Color shadowColor{0, 0, 0, 0.5f};

private:
    class Cache;
    // What the letters were last asked of the glyph atlas with. Asking the same again would find them all there.
    struct GlyphRequest {
        int layout = -1;  // which build of the shown layout
        float pixelsPerEm = 0;
        float outlineWidth = 0;
        bool shadow = false;
        int atlasRestarts = -1;

        bool operator==(const GlyphRequest&) const = default;
    };

    void Letters(Painter& painter, bool paint);
    const TextLayout& Layout() const;
    Vec2 TopLeft() const;

    std::unique_ptr<Cache> cache_;
    GlyphRequest lastRequest_;
};
