#include "engine/text/label.h"

#include <cmath>
#include <optional>

#include "engine/render/pipeline/painter.h"
#include "engine/scene/object.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace {

// The fonts are bold already, so the tag thickens them a little more.
constexpr float kBoldGrowth = 0.025f;
// How far the ink of a glyph can reach out of its line's box: accents and marks above, tails below, swashes to the
// side, and the margin of its picture.
constexpr float kInkEms = 1;

// Paints the glyphs of a layout, one coat at a time.
struct Brush {
    Painter& painter;
    const TextLayout& layout;
    Vec2 topLeft;
    float pixelsPerEm;
    bool paint;  // or only ask for the glyphs

    // Only the letters' own coat shows a picture in its colours; a coat beneath shows its outline.
    template <class ColorOf>
    void Coat(float growth, Vec2 offset, ColorOf colorOf, bool letters = false) const {
        for (const TextLine& line : layout.lines) {
            for (const auto& [cluster, x] : line.clusters) {
                if (cluster->space) continue;
                Paint(*cluster, topLeft + Vec2{x, -line.baseline} + offset * layout.size, growth, colorOf(*cluster),
                      letters);
            }
        }
    }

    void Paint(const Cluster& cluster, Vec2 pen, float growth, Color color, bool letters) const {
        if (cluster.emphasis.bold) growth += kBoldGrowth;
        for (const ShapedGlyph& glyph : cluster.glyphs) {
            const AtlasGlyph& picture = GlyphAtlas::Shared().Find(*cluster.font, glyph.index, pixelsPerEm, growth);
            if (!paint || !picture.page) continue;
            const Vec2 origin = pen + Vec2{glyph.x, glyph.y} * layout.size;
            const Rect area{origin + picture.area.min * layout.size, origin + picture.area.max * layout.size};
            // A picture in colour keeps its colours, and fades with the letters.
            painter.Quad(picture.page, area, picture.uv, picture.colour && letters ? Color{1, 1, 1, color.a} : color);
        }
    }
};

Color LetterColor(const Cluster& cluster, Color plain) {
    const std::optional<uint32_t> rgba = cluster.emphasis.rgba;
    return rgba ? Color::Hex(*rgba >> 8, plain.a * static_cast<float>(*rgba & 0xff) / 255) : plain;
}

TextFormat AtFullSize(TextFormat format) {
    format.minScale = 1;
    format.ellipsis = false;
    return format;
}

}  // namespace

// The shaped text and its layouts, each kept for as long as what it was made from stays the same.
class Label::Cache {
public:
    enum Use { Shown, Unwrapped, Wrapped, UseCount };

    const TextLayout& Get(Use use, const Label& label, const TextFormat& format, Vec2 box) {
        Shape(label);
        std::optional<Entry>& entry = entries_[use];
        if (!entry || entry->format != format || entry->box != box) {
            entry = Entry{format, box, LayOutText(shaped_, format, box.x, box.y)};
            builds_[use]++;
        }
        return entry->layout;
    }

    int Builds(Use use) const { return builds_[use]; }

private:
    struct Entry {
        TextFormat format;
        Vec2 box;
        TextLayout layout;
    };

    void Shape(const Label& label) {
        const ShapingOptions options{label.tags, label.font, TextLocale::Current()};
        if (!shaped_.empty() && text_ == label.text && options_ == options) return;
        shaped_ = ShapeText(label.text, options);
        text_ = label.text;
        options_ = options;
        for (std::optional<Entry>& entry : entries_) entry.reset();
    }

    std::string text_;
    ShapingOptions options_;
    ShapedText shaped_;
    std::optional<Entry> entries_[UseCount];
    int builds_[UseCount] = {};
};

Label::Label(std::string text, float size)
    : TextFormat{.size = size}, text(std::move(text)), cache_(std::make_unique<Cache>()) {}

Label::~Label() = default;

void Label::Draw(Painter& painter) {
    Letters(painter, true);
}

// A glyph gets its place on the atlas when it is first asked for, and where it lies there decides how its edges are
// filtered. So a label out of sight still asks for any glyphs that it has not asked for as it stands, in the order
// that drawing would: then every text that is drawn looks as it would. Once it has, it costs nothing.
void Label::Skip(Painter& painter) {
    Letters(painter, false);
}

void Label::Letters(Painter& painter, bool paint) {
    if (text.empty() || color.a <= 0) return;
    const TextLayout& layout = Layout();
    const GlyphRequest request{cache_->Builds(Cache::Shown), layout.size * painter.PixelsPerUnit(), outlineWidth,
                               shadowOffset != Vec2{}, GlyphAtlas::Shared().Restarts()};
    if (!paint && request == lastRequest_) return;
    lastRequest_ = request;
    const Brush brush{painter, layout, TopLeft(), request.pixelsPerEm, paint};

    // The coats beneath show through fading letters, and overlap where letters meet, so they fade faster.
    const float underAlpha = Clamp01(color.a) * Clamp01(color.a);
    const auto undercoat = [&](Color coat) {
        return [=](const Cluster&) { return coat.WithAlpha(coat.a * underAlpha); };
    };
    painter.SetTint({1, 1, 1, 1});
    if (shadowOffset != Vec2{}) brush.Coat(outlineWidth, shadowOffset, undercoat(shadowColor));
    if (outlineWidth > 0) brush.Coat(outlineWidth, {}, undercoat(outlineColor));
    brush.Coat(
        0, {}, [&](const Cluster& cluster) { return LetterColor(cluster, color); }, true);
}

Rect Label::Bounds() const {
    const Rect rect = object().LocalRect();
    return rect.IsEmpty() ? TextRect() : rect;
}

std::optional<Renderer::Extent> Label::Reach() const {
    const Rect rect = object().LocalRect();
    const std::optional<Rect> room = LineRoom(*this, rect.Width(), rect.Height());
    if (!room) return std::nullopt;
    const float ems = std::max(size, 1.0f);
    const float ink = (kInkEms + std::abs(outlineWidth) + kBoldGrowth) * ems;
    const Vec2 reach = Vec2{ink, ink} + Vec2{std::abs(shadowOffset.x), std::abs(shadowOffset.y)} * ems;
    // The room counts downwards from the top left corner.
    const Vec2 corner = TopLeft();
    return Extent{{{corner.x + room->min.x - reach.x, corner.y - room->max.y - reach.y},
                   {corner.x + room->max.x + reach.x, corner.y - room->min.y + reach.y}}};
}

float Label::PreferredWidth() const {
    return cache_->Get(Cache::Unwrapped, *this, AtFullSize(*this), {}).width;
}

float Label::PreferredHeight() const {
    return PreferredHeight(object().Size().x);
}

float Label::PreferredHeight(float width) const {
    return cache_->Get(Cache::Wrapped, *this, AtFullSize(*this), {width, 0}).height;
}

int Label::LineCount() const {
    return static_cast<int>(Layout().lines.size());
}

float Label::ShownSize() const {
    return Layout().size;
}

bool Label::IsCut() const {
    return Layout().cut;
}

Rect Label::TextRect() const {
    const TextLayout& layout = Layout();
    const float left = std::ranges::min_element(layout.lines, {}, &TextLine::left)->left;
    const float middle = (layout.lines.front().middle + layout.lines.back().middle) / 2;
    return Rect::Around(TopLeft() + Vec2{left + layout.width / 2, -middle}, {layout.width, layout.height});
}

Vec2 Label::CaretPosition(size_t offset) const {
    const TextLayout& layout = Layout();
    return TopLeft() + Vec2{layout.CaretX(offset), -layout.LineAt(offset).middle};
}

size_t Label::OffsetAt(Vec2 point) const {
    const Vec2 fromCorner = point - TopLeft();
    return Layout().OffsetAt(fromCorner.x, -fromCorner.y);
}

const TextLayout& Label::Layout() const {
    return cache_->Get(Cache::Shown, *this, *this, object().Size());
}

Vec2 Label::TopLeft() const {
    const Rect rect = object().LocalRect();
    return {rect.min.x, rect.max.y};
}
