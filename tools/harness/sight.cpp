/*
 * Answers what is on the screen from the current draw order, not from the object tree alone. Each
 * query filters the drawings down to those that show, then works back to the objects, labels or
 * controls that own them. Whether a tap gets through is asked of the pointer code at the centre of
 * a drawing's shown part. No result is kept between calls, so an answer holds only for the moment
 * at which it was asked.
 */
#include "tools/harness/sight.h"

#include <fmt/core.h>

#include <set>

#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/render/pipeline/draw_order.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/pointer.h"

namespace Sight {
namespace {

constexpr float kFaintest = 0.05f;

Rect OnScreen(const DrawItem& item) {
    return item.toScreen.Bounds(item.renderer->Bounds()).Intersection(item.clip);
}

std::vector<DrawItem> VisibleItems() {
    std::vector<DrawItem> items = DrawOrder();
    // A drawing that takes taps is judged without its own colour, so a fully transparent tap area
    // still counts. With an item alpha of 0.5 and a colour alpha of 0.04, a plain picture comes to
    // 0.02 and is dropped, while a tap area stays at 0.5.
    std::erase_if(items, [](const DrawItem& item) {
        const float alpha = item.alpha * (item.renderer->takesTaps ? 1 : item.renderer->color.a);
        return alpha < kFaintest || OnScreen(item).IsEmpty();
    });
    return items;
}

// An object is visible when anything within it is.
std::set<const Object*> VisibleObjects() {
    std::set<const Object*> visible;
    for (const DrawItem& item : VisibleItems()) {
        // The climb stops at the first ancestor already in the set, since whoever put it there
        // went on to add all those above it.
        const Object* object = &item.renderer->object();
        while (object && visible.insert(object).second) object = object->parent();
    }
    return visible;
}

// Depth first, parents before children, which fixes the order that "#" counts in. Skipping an
// unseen child skips its whole branch, and nothing is missed, as a visible object has only visible
// ancestors. The check for duplicates matters when one found parent lies inside another and both
// lead to the same child.
void Collect(const Object& parent, std::string_view name, const std::set<const Object*>& visible,
             std::vector<Object*>& found) {
    for (Object* child : parent.children()) {
        if (!visible.contains(child)) continue;
        if (child->name == name && !Holds(found, child)) found.push_back(child);
        Collect(*child, name, visible, found);
    }
}

// What takes the taps on that drawing, be it on its own object or on one around it.
const PointerHandler* HandlerOf(const DrawItem& item) {
    return item.renderer->takesTaps ? item.renderer->object().GetInParents<PointerHandler>() : nullptr;
}

bool IsControl(const DrawItem& item) {
    return item.renderer->takesTaps && item.renderer->object().Get<PointerHandler>();
}

// The tap must land within the object, or on the control that the object is a passive part of. A
// caption on a button passes when the tap hits the button's face, because both answer to the same
// handler. An object with a handler of its own inside gets no such allowance. A hit whose handler
// does not take the tap counts as no reach.
bool TapReaches(Vec2 point, const Object& object) {
    const Object* hit = Pointer::ObjectAt(point);
    const Object* handler = Pointer::HandlerAt(point);
    if (!hit || (!handler && hit->GetInParents<PointerHandler>())) return false;
    return hit->IsWithin(object) || (handler && object.IsWithin(*handler) && hit->IsWithin(*handler) &&
                                     object.GetInParents<PointerHandler>() == handler->Get<PointerHandler>() &&
                                     !object.GetInChildren<PointerHandler>());
}

}  // namespace

std::vector<Object*> FindVisible(std::string_view path) {
    const auto visible = VisibleObjects();
    std::vector<Object*> found{World::Scene().parent()};
    for (const std::string& step : Split(path, '/')) {
        const auto parts = Split(step, '#');
        std::vector<Object*> next;
        for (const Object* parent : found) Collect(*parent, parts[0], visible, next);
        if (parts.size() > 1) {
            // The index counts across the matches of all parents found so far, not within each
            // one. If there is no such element the step finds nothing, and so does the rest of the
            // path.
            Object** chosen = ElementAt(next, ParseInt(parts[1]).value_or(-1));
            next = chosen ? std::vector{*chosen} : std::vector<Object*>{};
        }
        found = std::move(next);
    }
    return found;
}

std::optional<Vec2> TapPoint(const Object& object) {
    const auto items = VisibleItems();
    // Drawings that take taps are tried before mere pictures, and only the first match of each
    // kind is tested.
    for (const bool takesTaps : {true, false}) {
        const auto* item = FindIf(items, [&](const DrawItem& candidate) {
            return candidate.renderer->takesTaps == takesTaps && candidate.renderer->object().IsWithin(object);
        });
        if (item && TapReaches(OnScreen(*item).Centre(), object)) return OnScreen(*item).Centre();
    }
    return std::nullopt;
}

std::vector<Vec2> Controls() {
    std::vector<Vec2> points;
    for (const DrawItem& item : VisibleItems()) {
        // Only drawings with the handler on their own object count here, so a control is not
        // listed again for its inner parts.
        if (IsControl(item) && TapReaches(OnScreen(item).Centre(), item.renderer->object())) {
            points.push_back(OnScreen(item).Centre());
        }
    }
    return points;
}

std::vector<std::string> Texts(std::string_view path) {
    const auto roots = path.empty() ? World::Roots() : FindVisible(path);
    std::vector<std::string> texts;
    for (const DrawItem& item : VisibleItems()) {
        const auto* label = dynamic_cast<const Label*>(item.renderer);
        const auto within = [&](const Object* root) { return label->object().IsWithin(*root); };
        // One root is enough, so a label inside two nested matches is still given once.
        if (label && !label->text.empty() && std::ranges::any_of(roots, within)) texts.push_back(label->text);
    }
    return texts;
}

std::vector<Seen> SeenWithin(const Object& root) {
    std::vector<Seen> seen;
    for (const DrawItem& item : VisibleItems()) {
        if (!item.renderer->object().IsWithin(root)) continue;
        seen.push_back({.renderer = item.renderer,
                        .toScreen = item.toScreen,
                        .whole = item.toScreen.Bounds(item.renderer->Bounds()),
                        .shown = OnScreen(item),
                        .masked = item.clip.min != kCanvasRect.min || item.clip.max != kCanvasRect.max ||
                                  item.shapedMask != nullptr,
                        .control = IsControl(item)});
    }
    return seen;
}

std::string Describe(const std::function<std::string(const Object&)>& aside) {
    std::string lines;
    // A control may be drawn in several pieces; it gets one line, placed at the first of them that
    // is not a label with text.
    std::set<const PointerHandler*> listed;
    for (const DrawItem& item : VisibleItems()) {
        const Object& object = item.renderer->object();
        const Vec2 place = OnScreen(item).Centre();
        const auto* label = dynamic_cast<const Label*>(item.renderer);
        if (label && !label->text.empty()) {
            // Line breaks in the text are written out as \n, to keep to one line for each entry.
            lines += fmt::format("label {} ({:.0f}, {:.0f}) \"{}\"\n", object.name, place.x, place.y,
                                 ReplaceAll(label->text, "\n", "\\n"));
        } else if (const PointerHandler* handler = HandlerOf(item); handler && listed.insert(handler).second) {
            const Object& control = handler->object();
            lines += fmt::format("control {} ({:.0f}, {:.0f}){}{}\n", control.name, place.x, place.y,
                                 TapReaches(place, control) ? "" : " covered", aside ? aside(control) : "");
        }
    }
    return lines;
}

}  // namespace Sight
