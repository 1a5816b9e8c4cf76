/*
 * Flattens the scene tree into a list of renderers from back to front. Each object works on its
 * own copy of its parent's `DrawItem`, adds what its components say, and passes the result to its
 * children, so inherited state flows only downwards. `WorldMatrixAsDrawn` repeats just the placing
 * along one line of ancestors; both go through `Place`, so that they agree on where an object is
 * drawn.
 */
#include "engine/render/pipeline/draw_order.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace {

// Looks for any mixing of the axes, so a quarter turn counts as turned, while scaling, mirroring
// and a half turn do not: those keep a rectangle upright.
bool IsTurned(const Affine& matrix) {
    constexpr float kNoTurn = 1e-4f;
    return std::abs(matrix.xAxis.y) > kNoTurn || std::abs(matrix.yAxis.x) > kNoTurn;
}

// Groups can only take away: 0.5 inside 0.5 gives 0.25, an alpha above 1 counts as 1, and a flag
// once false stays false for all below.
void ApplyGroup(const CanvasGroup& group, DrawItem& state) {
    state.alpha *= Clamp01(group.alpha);
    state.blocksTaps &= group.blocksTaps;
    state.interactable &= group.interactable;
}

void ApplyMask(const Mask& mask, DrawItem& state) {
    state.clip = state.clip.Intersection(state.toScreen.Bounds(mask.Area()));
    if (mask.shape || IsTurned(state.toScreen)) {
        // `clip` has by now taken in the upright bounds of this mask, which is too wide for a
        // turned or shaped one, so the exact mask is linked in front of those above it. The older
        // links are shared and not changed, as siblings may hold them.
        state.shapedMask = std::make_shared<ShapedMask>(ShapedMask{&mask, state.toScreen, state.shapedMask});
    }
}

// What of an object's own decides where it and all below it are drawn.
struct Placing {
    bool canvas = false;
    bool onWholePixels = false;

    void See(const Component& component) {
        canvas |= typeid(component) == typeid(Canvas);
        onWholePixels |= typeid(component) == typeid(WholePixels);
    }
};

// Moves `state` from an object's parent onto the object.
void Place(const Object& object, const Placing& placing, DrawItem& state, const Affine& view) {
    state.toWorld = state.toWorld * object.LocalMatrix();
    // Beneath a drawing on whole pixels everything is placed from where it is drawn, to the last bit, so that its
    // points stay the same for as long as that place does. A canvas beneath starts afresh.
    if (placing.canvas && !state.screenSpace) state.onWholePixels = false;
    // Must follow the test above, which needs the parent's value: a canvas inside another keeps to
    // the whole pixels it inherits.
    state.screenSpace |= placing.canvas;
    if (state.onWholePixels) {
        state.toScreen = state.toScreen * object.LocalMatrix();
    } else {
        state.toScreen = state.screenSpace ? state.toWorld : view * state.toWorld;
    }
    if (placing.onWholePixels) {
        // Only the origin is rounded; `toWorld` keeps the unrounded place.
        state.toScreen.origin = WholePixels::Nearest(state.toScreen.origin);
        state.onWholePixels = true;
    }
}

void Collect(Object& object, DrawItem state, const Affine& view, std::vector<DrawItem>& items) {
    if (!object.IsActive()) return;
    if (object.sorting) state.sorting = *object.sorting;

    const std::size_t first = items.size();
    const Mask* mask = nullptr;
    Placing placing;
    for (const auto& component : object.components()) {
        if (!component->IsEnabled()) continue;
        if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            // Holds the renderer's place in the order; its state waits until every component has
            // been read.
            items.emplace_back().renderer = renderer;
        } else if (typeid(*component) == typeid(CanvasGroup)) {
            ApplyGroup(static_cast<const CanvasGroup&>(*component), state);
        } else if (typeid(*component) == typeid(Mask)) {
            mask = static_cast<const Mask*>(component.get());
        } else {
            placing.See(*component);
        }
    }
    Place(object, placing, state, view);
    // A group or canvas also holds for the renderers added before it, so these get their state only now.
    for (std::size_t i = first; i < items.size(); ++i) {
        state.renderer = items[i].renderer;
        items[i] = state;
    }

    // Comes after the object's own renderers were filled in, so a mask cuts only what lies below
    // its object.
    if (mask) ApplyMask(*mask, state);
    for (Object* child : object.children()) Collect(*child, state, view, items);
}

bool Encloses(const Affine& toScreen, const Rect& local, Vec2 screenPoint) {
    // A matrix flattened to no area has no inverse, so it encloses nothing.
    return toScreen.Determinant() != 0 && local.Contains(toScreen.Inverse().Point(screenPoint));
}

}  // namespace

bool DrawItem::Covers(Vec2 screenPoint) const {
    for (const ShapedMask* shaped = shapedMask.get(); shaped; shaped = shaped->outer.get()) {
        if (!Encloses(shaped->toScreen, shaped->mask->Area(), screenPoint)) return false;
    }
    return clip.Contains(screenPoint) && Encloses(toScreen, renderer->Bounds(), screenPoint);
}

Affine WorldMatrixAsDrawn(const Object& object, const Affine& view) {
    std::vector<const Object*> line;
    for (const Object* above = &object; above; above = above->parent()) line.push_back(above);
    DrawItem state;
    for (auto down = line.rbegin(); down != line.rend(); ++down) {
        Placing placing;
        for (const auto& component : (*down)->components()) {
            if (component->IsEnabled()) placing.See(*component);
        }
        Place(**down, placing, state, view);
    }
    if (!state.onWholePixels) return object.WorldMatrix();
    // Takes the view off again, so that drawing the result through `view` lands on the rounded
    // place.
    return state.screenSpace ? state.toScreen : view.Inverse() * state.toScreen;
}

std::vector<DrawItem> DrawOrder() {
    return DrawOrder(Camera::Main());
}

std::vector<DrawItem> DrawOrder(const Camera* camera) {
    const Affine view = camera ? camera->WorldToScreenMatrix() : Affine{};
    std::vector<DrawItem> items;
    for (Object* root : World::Roots()) Collect(*root, {}, view, items);
    // Stability keeps tree order among equals: a parent lies behind its children, and an earlier
    // sibling behind a later one.
    std::stable_sort(items.begin(), items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.sorting < b.sorting; });
    return items;
}
