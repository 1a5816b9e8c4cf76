/*
 * Breaks shaped paragraphs into lines, looks for a size at which they fit, and gives each cluster
 * its place on the canvas. `LayOutText` divides the box by a trial size and hands it to a
 * `LineBreaker`, which works in ems, so a smaller size needs new breaks but no new shaping. The
 * lines it settles on go through `PlaceLine`, which turns ems into canvas units and logical order
 * into visual order. The caret methods read that result back. They know the ellipsis by its
 * address, so it has to stay one shared cluster.
 */
#include "engine/text/text_layout.h"

#include <unicode/ubidi.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// From 24 the sizes tried are 24, 23.04, 22.12 and so on.
constexpr float kShrinkStep = 0.96f;
// Dividing a box by the size can round to slightly less than the text that fills it exactly. This
// slack keeps such a text whole.
constexpr float kToleranceEms = 0.01f;

// In ems. Arabic letters hang low and reach far, so their lines sit higher and further apart.
struct LineMetrics {
    float baselineBelowMiddle;
    float pitch;
};
constexpr LineMetrics kLatinLine{0.35f, 1.32f};
constexpr LineMetrics kArabicLine{0.27f, 1.52f};
// The height of a lone line; further lines add only their pitch.
constexpr float kSingleLineEms = 1.15f;

using Clusters = std::span<const Cluster>;

float WidthOf(Clusters clusters) {
    float width = 0;
    for (const Cluster& cluster : clusters) width += cluster.advance;
    return width;
}

Clusters WithoutTrailingSpaces(Clusters clusters) {
    while (!clusters.empty() && clusters.back().space) clusters = clusters.first(clusters.size() - 1);
    return clusters;
}

// One right-to-left cluster is enough for the Arabic metrics. No clusters at all give the Latin
// ones.
const LineMetrics& MetricsOf(Clusters clusters) {
    const bool arabic = std::ranges::any_of(clusters, [](const Cluster& cluster) { return cluster.RightToLeft(); });
    return arabic ? kArabicLine : kLatinLine;
}

// Shaped at the first call and kept, since placed lines point at it and the caret methods compare
// against its address.
const Cluster& Ellipsis() {
    static const ShapedText shaped = ShapeText("…", {});
    return shaped.front().clusters.front();
}

struct BrokenLine {
    const ShapedParagraph* paragraph;
    Clusters clusters;
    bool endsInEllipsis = false;

    float Width() const { return WidthOf(clusters) + (endsInEllipsis ? Ellipsis().advance : 0); }
};

// The lines of a text at one size. Lengths are in ems.
class LineBreaker {
public:
    // The widest pitch among the paragraphs serves all lines, so mixed scripts stay evenly spaced.
    // Without wrapping the width is infinite, and a paragraph stays on one line.
    LineBreaker(const ShapedText& text, const TextFormat& format, float width, float height)
        : width_(width + kToleranceEms), height_(height + kToleranceEms) {
        for (const ShapedParagraph& paragraph : text) {
            pitch_ = std::max(pitch_, MetricsOf(paragraph.clusters).pitch * format.lineSpacing);
            Break(paragraph, format.wrap ? width_ : kUnlimited);
        }
    }

    const std::vector<BrokenLine>& Lines() const { return lines_; }
    float Pitch() const { return pitch_; }
    // Two Latin lines at spacing 1 take 1.15 + 1.32 = 2.47 ems. There must be at least one line,
    // as the unsigned subtraction would wrap around; each paragraph adds one, even when empty.
    float Height() const { return kSingleLineEms + pitch_ * static_cast<float>(lines_.size() - 1); }

    // A word broken inside counts as not fitting, so a smaller size is tried before a word is left
    // in pieces.
    bool Fits() const {
        const auto narrow = [&](const BrokenLine& line) { return line.Width() <= width_; };
        return !splitWord_ && Height() <= height_ && std::ranges::all_of(lines_, narrow);
    }

    // Returns whether anything was lost.
    bool CutToFit() {
        // Stops at one line, even if that is still too tall.
        while (lines_.size() > 1 && Height() > height_) {
            lines_.pop_back();
            lines_.back().endsInEllipsis = true;
        }
        for (BrokenLine& line : lines_) {
            // The flag makes `Width` count the ellipsis from the next check on. With room for 10
            // ems, clusters of 0.5 and an ellipsis of 1, a line of 10.5 loses one cluster,
            // measures 11, and loses two more. The clusters may run out, which leaves the ellipsis
            // alone.
            while (line.Width() > width_ && !line.clusters.empty()) {
                line.clusters = WithoutTrailingSpaces(line.clusters.first(line.clusters.size() - 1));
                line.endsInEllipsis = true;
            }
        }
        return std::ranges::any_of(lines_, &BrokenLine::endsInEllipsis);
    }

private:
    void Break(const ShapedParagraph& paragraph, float width) {
        Clusters rest = paragraph.clusters;
        // `FirstLineLength` gives the full count once the rest fits, which ends the loop;
        // otherwise it gives at least 1, so the rest keeps shrinking. An empty paragraph skips the
        // loop and becomes one empty line.
        for (size_t length = 0; (length = FirstLineLength(rest, width)) < rest.size(); rest = rest.subspan(length)) {
            lines_.push_back({&paragraph, WithoutTrailingSpaces(rest.first(length))});
        }
        lines_.push_back({&paragraph, rest});
    }

    // Counts the clusters that go on the first line. With advances of 1, a width of 3.01 and a
    // break allowed before cluster 2, cluster 3 overflows and the line takes 2 clusters.
    size_t FirstLineLength(Clusters clusters, float width) {
        size_t lastBreak = 0;
        for (size_t i = 0; i < clusters.size(); ++i) {
            if (clusters[i].mayStartLine) lastBreak = i;
            width -= clusters[i].advance;
            // Spaces may hang over the edge, because `Break` trims them from a wrapped line. The
            // first cluster is taken however wide it is, or the line would stay empty.
            if (width >= 0 || clusters[i].space || i == 0) continue;
            splitWord_ |= lastBreak == 0;
            return lastBreak > 0 ? lastBreak : i;
        }
        return clusters.size();
    }

    float width_;
    float height_;
    float pitch_ = 0;
    bool splitWord_ = false;
    std::vector<BrokenLine> lines_;
};

// ICU fills `order` with the logical index for each place from the left. The ellipsis comes last
// in logical order at the paragraph's own level, so levels 1, 1 and an ellipsis at 1 give 2, 1, 0:
// it stands at the far left.
std::vector<const Cluster*> InVisualOrder(const BrokenLine& line) {
    std::vector<UBiDiLevel> levels;
    for (const Cluster& cluster : line.clusters) levels.push_back(cluster.level);
    if (line.endsInEllipsis) levels.push_back(line.paragraph->rightToLeft);
    std::vector<int32_t> order(levels.size());
    ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), order.data());
    std::vector<const Cluster*> clusters;
    for (size_t index : order) clusters.push_back(index < line.clusters.size() ? &line.clusters[index] : &Ellipsis());
    return clusters;
}

// The share of the free room that lies before the text.
float LeadingShare(TextAlign align, const ShapedParagraph& paragraph) {
    if (align == TextAlign::Start) return paragraph.startsAtRight ? 1 : 0;
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

float LeadingShare(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Middle ? 0.5f : 1;
}

TextLine PlaceLine(const BrokenLine& broken, TextAlign align, float size, float boxWidth, float middle) {
    TextLine line;
    line.begin = broken.clusters.empty() ? broken.paragraph->begin : broken.clusters.front().begin;
    line.width = broken.Width() * size;
    // The room is negative when the line is wider than the box, so a centred line spills equally
    // on both sides.
    line.left = (boxWidth - line.width) * LeadingShare(align, *broken.paragraph);
    line.middle = middle;
    // The metrics come from the whole paragraph, so a line of Latin words within a Persian
    // paragraph keeps the same baseline as its neighbours.
    line.baseline = middle + MetricsOf(broken.paragraph->clusters).baselineBelowMiddle * size;
    float pen = line.left;
    for (const Cluster* cluster : InVisualOrder(broken)) {
        line.clusters.push_back({cluster, pen});
        pen += cluster->advance * size;
    }
    return line;
}

float EdgeOf(const PlacedCluster& placed, float size, bool trailing) {
    return placed.x + (trailing != placed.cluster->RightToLeft() ? placed.cluster->advance * size : 0);
}

}  // namespace

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, float width, float height) {
    const auto breakAt = [&](float size) {
        return LineBreaker(text, format, width > 0 ? width / size : kUnlimited,
                           height > 0 ? height / size : kUnlimited);
    };
    TextLayout layout;
    layout.size = std::max(format.size, 1.0f);
    const float minSize = std::max(format.size * format.minScale, 1.0f);
    LineBreaker breaker = breakAt(layout.size);
    while (layout.size > minSize && !breaker.Fits()) {
        // The lower bound makes the last trial land exactly on `minSize`, which ends the loop.
        layout.size = std::max(layout.size * kShrinkStep, minSize);
        breaker = breakAt(layout.size);
    }
    // Without the ellipsis nothing is cut. The height is read afterwards, since cutting can remove
    // lines.
    layout.cut = format.ellipsis && breaker.CutToFit();
    layout.height = breaker.Height() * layout.size;

    // The middle of the first line. One line at size 24 is 27.6 high; centred in a height of 100
    // it gets 36.2 + 13.8 = 50.
    float middle = (height - layout.height) * LeadingShare(format.verticalAlign) + kSingleLineEms / 2 * layout.size;
    for (const BrokenLine& broken : breaker.Lines()) {
        layout.lines.push_back(PlaceLine(broken, format.align, layout.size, width, middle));
        layout.width = std::max(layout.width, layout.lines.back().width);
        middle += breaker.Pitch() * layout.size;
    }
    return layout;
}

std::optional<Rect> LineRoom(const TextFormat& format, float width, float height) {
    if (!format.ellipsis || !(width > 0) || !(height > 0)) return std::nullopt;
    // Shrinking only makes the letters smaller. What still does not fit is cut to the box, keeping at least one line
    // and, on each line, at least the ellipsis.
    const float size = std::max(format.size, 1.0f);
    const float over = kToleranceEms * size;
    // An ellipsis wider than the box sticks out on a side that depends on the alignment, so the
    // excess is granted on both. The height works alike: at size 24 a box 20 high gets 7.6 above
    // and below.
    const float wider = std::max(over, Ellipsis().advance * size - width);
    const float taller = std::max(over, kSingleLineEms * size - height);
    return Rect{{-wider, -taller}, {width + wider, height + taller}};
}

const TextLine& TextLayout::LineAt(size_t offset) const {
    // The search starts at the second line, so the first one takes any offset before it. With
    // lines beginning at 0, 6 and 12, offset 5 gives the first and 6 the second. Needs at least
    // one line.
    return *std::prev(std::ranges::upper_bound(lines.begin() + 1, lines.end(), offset, {}, &TextLine::begin));
}

float TextLayout::CaretX(size_t offset) const {
    const TextLine& line = LineAt(offset);
    const PlacedCluster* last = nullptr;
    for (const PlacedCluster& placed : line.clusters) {
        if (placed.cluster == &Ellipsis() || placed.cluster->begin > offset) continue;
        // Clusters lie in visual order, so the one nearest before the offset is found by its
        // `begin`, not by its place in the list.
        if (!last || placed.cluster->begin > last->cluster->begin) last = &placed;
    }
    // An offset inside or behind the cluster stands at its trailing edge: for a ligature of bytes
    // 0 to 4, offset 2 gives the same place as 4.
    return last ? EdgeOf(*last, size, last->cluster->begin < offset) : line.left;
}

size_t TextLayout::OffsetAt(float x, float y) const {
    const TextLine& line =
        *std::ranges::min_element(lines, {}, [&](const TextLine& l) { return std::abs(l.middle - y); });
    size_t nearest = line.begin;
    float nearestDistance = kUnlimited;
    for (const PlacedCluster& placed : line.clusters) {
        // The ellipsis has offsets into its own text, not into this one.
        if (placed.cluster == &Ellipsis()) continue;
        for (const bool trailing : {false, true}) {
            const float distance = std::abs(EdgeOf(placed, size, trailing) - x);
            if (distance >= nearestDistance) continue;
            nearestDistance = distance;
            nearest = trailing ? placed.cluster->end : placed.cluster->begin;
        }
    }
    return nearest;
}
