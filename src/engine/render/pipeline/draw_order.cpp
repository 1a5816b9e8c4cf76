#include "engine/render/pipeline/draw_order.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace {

bool IsTurned(const Affine& matrix) {
    constexpr float kNoTurn = 1e-4f;
    return std::abs(matrix.xAxis.y) > kNoTurn || std::abs(matrix.yAxis.x) > kNoTurn;
}

void ApplyGroup(const CanvasGroup& group, DrawItem& state) {
    state.alpha *= Clamp01(group.alpha);
    state.blocksTaps &= group.blocksTaps;
    state.interactable &= group.interactable;
}

void ApplyMask(const Mask& mask, DrawItem& state) {
    state.clip = state.clip.Intersection(state.toScreen.Bounds(mask.Area()));
    if (mask.shape || IsTurned(state.toScreen)) {
        state.shapedMask = std::make_shared<ShapedMask>(ShapedMask{&mask, state.toScreen, state.shapedMask});
    }
}

void Collect(Object& object, DrawItem state, const Affine& view, std::vector<DrawItem>& items) {
    if (!object.IsActive()) return;
    state.toWorld = state.toWorld * object.LocalMatrix();
    if (object.sorting) state.sorting = *object.sorting;

    const std::size_t first = items.size();
    const Mask* mask = nullptr;
    const bool wasScreenSpace = state.screenSpace;
    bool snaps = false;
    for (const auto& component : object.components()) {
        if (!component->IsEnabled()) continue;
        if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            items.emplace_back().renderer = renderer;
        } else if (typeid(*component) == typeid(CanvasGroup)) {
            ApplyGroup(static_cast<const CanvasGroup&>(*component), state);
        } else if (typeid(*component) == typeid(Mask)) {
            mask = static_cast<const Mask*>(component.get());
        } else if (typeid(*component) == typeid(Canvas)) {
            state.screenSpace = true;
        } else if (typeid(*component) == typeid(WholePixels)) {
            snaps = true;
        }
    }
    // Beneath a drawing on whole pixels everything is placed from where it is drawn, to the last bit, so that its
    // points stay the same for as long as that place does.
    state.onWholePixels &= state.screenSpace == wasScreenSpace;
    if (state.onWholePixels) {
        state.toScreen = state.toScreen * object.LocalMatrix();
    } else {
        state.toScreen = state.screenSpace ? state.toWorld : view * state.toWorld;
    }
    if (snaps) {
        state.toScreen.origin = WholePixels::Nearest(state.toScreen.origin);
        state.onWholePixels = true;
    }
    // A group or canvas also holds for the renderers added before it, so these get their state only now.
    for (std::size_t i = first; i < items.size(); ++i) {
        state.renderer = items[i].renderer;
        items[i] = state;
    }

    if (mask) ApplyMask(*mask, state);
    for (Object* child : object.children()) Collect(*child, state, view, items);
}

bool Encloses(const Affine& toScreen, const Rect& local, Vec2 screenPoint) {
    return toScreen.Determinant() != 0 && local.Contains(toScreen.Inverse().Point(screenPoint));
}

}  // namespace

bool DrawItem::Covers(Vec2 screenPoint) const {
    for (const ShapedMask* shaped = shapedMask.get(); shaped; shaped = shaped->outer.get()) {
        if (!Encloses(shaped->toScreen, shaped->mask->Area(), screenPoint)) return false;
    }
    return clip.Contains(screenPoint) && Encloses(toScreen, renderer->Bounds(), screenPoint);
}

std::vector<DrawItem> DrawOrder() {
    return DrawOrder(Camera::Main());
}

std::vector<DrawItem> DrawOrder(const Camera* camera) {
    const Affine view = camera ? camera->WorldToScreenMatrix() : Affine{};
    std::vector<DrawItem> items;
    for (Object* root : World::Roots()) Collect(*root, {}, view, items);
    std::stable_sort(items.begin(), items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.sorting < b.sorting; });
    return items;
}
