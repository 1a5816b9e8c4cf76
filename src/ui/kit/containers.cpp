/*
 * Builds the boxes that hold other parts: rows, columns, grids, scroll areas and windows. Arrange
 * attaches the component that places the children, and the scrolling column adds content that
 * sizes itself. Window and HangingBox both get their size, tap handling and animations from PopUp,
 * then add their own look.
 */
#include "ui/kit/containers.h"

#include "engine/ui/scroll_view.h"
#include "ui/kit/kit.h"

namespace kit {
namespace {

constexpr float kScrollPadding = 8;

// The reading direction is taken once, when the container is built.
template <class Kind>
Kind& Arrange(Object& object, float spacing) {
    auto& arrangement = object.Add<Kind>();
    arrangement.spacing = spacing;
    arrangement.rightToLeft = IsRightToLeft();
    return arrangement;
}

template <class Kind>
Kind& ArrangeContent(const ScrollView& view, float spacing) {
    Kind& arrangement = Arrange<Kind>(*view.content, spacing);
    arrangement.fitsContent = true;
    arrangement.padding = kScrollPadding;
    return arrangement;
}

// The leading colons pick the component, since Grid inside kit names a function.
void SetCells(::Grid& grid, int columns, Vec2 cell) {
    grid.columns = columns;
    grid.cell = cell;
}

}  // namespace

Object& Row(Object& parent, Place place, float spacing) {
    return Arrange<Stack>(Box(parent, "row", place), spacing).object();
}

Object& Column(Object& parent, Place place, float spacing) {
    auto& stack = Arrange<Stack>(Box(parent, "column", place), spacing);
    stack.horizontal = false;
    return stack.object();
}

Object& Grid(Object& parent, Place place, int columns, Vec2 cell, float spacing) {
    auto& grid = Arrange<::Grid>(Box(parent, "grid", place), spacing);
    SetCells(grid, columns, cell);
    return grid.object();
}

ScrollView& ScrollArea(Object& parent, Place place, bool horizontal) {
    Object& window = Box(parent, "scroll", place);
    window.Add<TapArea>();
    window.Add<Mask>();
    auto& view = window.Add<ScrollView>();
    view.horizontal = horizontal;
    view.vertical = !horizontal;
    const Vec2 edge = horizontal ? Anchor::Left : Anchor::Top;
    // Anchor and pivot share one edge, so content that grows keeps its start in place and extends
    // away from it.
    view.content = Box(window, "content", {0, 0, place.width, place.height, edge}).Pivoted(edge);
    return view;
}

ScrollView& ScrollColumn(Object& parent, Place place, float spacing) {
    ScrollView& view = ScrollArea(parent, place);
    ArrangeContent<Stack>(view, spacing).horizontal = false;
    return view;
}

// Pop takes the object's present scale as its goal, so a scale of the root's own has to be set
// before this call.
void PopUp(Object& root, Vec2 size) {
    root.Sized(size).Add<TapArea>();
    root.Add<PointerHandler>();  // a tap on the window must not reach the dark panel that it lies on
    root.Add<CanvasGroup>();
    root.Add<Animator>()
        .State("ShowDialog", Pop(root, 0.8f))
        .State("HideDialog", Clip(0.1f).Scale(root, {{0.1f, 0.85f, Ease::InQuad}}));
}

// The root stays at its source and the box is moved by its pivot, so it grows out of that point.
// For 300 by 200 without a gap, the middle lies 122 away, and the box hangs below from a height of
// 230 up. The width must leave 8 free on both sides of the canvas, or the bounds of the clamp
// cross.
void HangingBox(Object& root, Vec2 size, float gap) {
    constexpr float kTail = 22;
    constexpr float kScreenMargin = 8;
    const Vec2 source = root.Position();
    const float reach = gap + kTail + size.y / 2;
    const bool below = source.y - reach - size.y / 2 >= kScreenMargin;
    const float edge = size.x / 2 + kScreenMargin;
    const Vec2 toMiddle{std::clamp(source.x, edge, kCanvasSize.x - edge) - source.x, below ? -reach : reach};

    root.Pivoted(Anchor::Centre - Vec2{toMiddle.x / size.x, toMiddle.y / size.y});
    PopUp(root, size);
    // The source as seen from the middle, which is where the tail has to point.
    Bubble(root, {0, 0, size.x, size.y}, -toMiddle);
}

WindowParts Window(Object& root, Vec2 size, const WindowStyle& style) {
    constexpr float kHeader = 68;
    constexpr float kFooter = 84;
    constexpr float kMargin = 12;

    PopUp(root, size);
    Page(root, "frame").Add<Image>(Surface("frame", style.tone));
    Object& sheet = root.AddChild("sheet").Stretched(18, 28, 18, kHeader);
    sheet.Add<Image>(Sprite(style.dark ? "kit/night" : "kit/paper"));

    Label& title = Title(root, {0, -kHeader / 2 - 2, size.x - 120, 54, Anchor::Top}, style.title, 32);
    title.object().SetActive(!style.tabs);
    // The sides run left, bottom, right, top. Only the bottom one makes room for the footer.
    Object& body = sheet.AddChild("body").Stretched(kMargin, kMargin + (style.footer ? kFooter : 0), kMargin, kMargin);
    Object& footer = Row(sheet, {0, kMargin + kFooter / 2, size.x - 60, kFooter, Anchor::Bottom}, 20);
    ::Button* close = style.closeButton ? &CloseButton(root, {-14, -14, 60, 60, Anchor::TopRight}) : nullptr;
    // Title and footer are built even when the style does without them, because these are
    // references; only the close button can be null.
    return {title, body, footer, close};
}

}  // namespace kit
