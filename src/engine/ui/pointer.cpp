/*
 * Finds what lies under the pointer and turns each frame's input into calls on the handlers there.
 * ItemAt picks the topmost drawn item, and FindHandler climbs from its object to the nearest
 * handler. PointerEvents keeps the pressed object from press to release. A drag may take that
 * press over, and the release then ends the drag instead of clicking.
 */
#include "engine/ui/pointer.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/pipeline/draw_order.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace {

constexpr float kDragThreshold = 10;

std::optional<DrawItem> ItemAt(Vec2 point) {
    const std::vector<DrawItem> items = DrawOrder();
    // What is drawn last lies on top, so the search runs from the back of the draw order.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->renderer->takesTaps && item->blocksTaps && item->Covers(point)) return *item;
    }
    return std::nullopt;
}

std::vector<Ref<PointerHandler>> HandlersOf(const Object& object) {
    std::vector<Ref<PointerHandler>> handlers;
    for (const auto& component : object.components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && handler->IsRunning()) handlers.emplace_back(handler);
    }
    return handlers;
}

// The nearest handler from `start` up the tree that passes the test.
template <class Test>
PointerHandler* FindHandler(const Object* start, Test test) {
    for (const Object* object = start; object; object = object->parent()) {
        for (const auto& handler : HandlersOf(*object)) {
            if (test(*handler)) return handler.get();
        }
    }
    return nullptr;
}

// Turns the state of the pointer into presses, clicks and drags.
class PointerEvents final : public System {
    using Hook = void (PointerHandler::*)(const PointerEvent&);

    void BeforeFrameStep() override {
        if (Input::PointerWentDown()) {
            // A press leaves out the move of its frame, but a release does not: the last stretch
            // reaches the drag before EndDrag. A press and release within one frame still make a
            // click.
            Press();
        } else if (Input::PointerDelta() != Vec2{} && (Input::IsPointerDown() || Input::PointerWentUp())) {
            Move();
        }
        if (Input::PointerWentUp()) Release();
        if (Input::Wheel() != 0) {
            // The test itself delivers the turn, so the climb ends at the first handler that uses
            // it.
            FindHandler(Pointer::HandlerAt(Input::PointerPosition()),
                        [](PointerHandler& handler) { return handler.WheelTurned(Input::Wheel()); });
        }
    }

    void Press() {
        pressPosition_ = Input::PointerPosition();
        pressed_ = Pointer::HandlerAt(pressPosition_);
        moved_ = false;
        TellAll(pressed_, &PointerHandler::PointerDown);
    }

    void Move() {
        const Vec2 way = Input::PointerPosition() - pressPosition_;
        // Stays set until the next press, even if the pointer comes back. A way of (6, 8) is
        // exactly 10 long and does not count yet.
        moved_ |= way.Length() > kDragThreshold;
        if (moved_ && !dragged_) BeginDrag(way);
        Tell(dragged_, &PointerHandler::Drag);
    }

    void BeginDrag(Vec2 way) {
        dragged_ = FindHandler(pressed_.get(), [way](const PointerHandler& handler) { return handler.WantsDrag(way); });
        if (!dragged_) return;
        // When an ancestor takes the drag, the pressed object hears PointerUp now and is
        // forgotten, so Release cannot tell it twice.
        if (pressed_ != &dragged_->object()) TellAll(std::exchange(pressed_, {}), &PointerHandler::PointerUp);
        Tell(dragged_, &PointerHandler::BeginDrag);
    }

    void Release() {
        const auto pressed = std::exchange(pressed_, {});
        const auto dragged = std::exchange(dragged_, {});
        // Settled before any hook runs, since PointerUp may change what lies under the pointer.
        const bool clicked = !dragged && pressed == Pointer::HandlerAt(Input::PointerPosition());
        TellAll(pressed, &PointerHandler::PointerUp);
        Tell(dragged, &PointerHandler::EndDrag);
        if (clicked) TellAll(pressed, &PointerHandler::Click);
    }

    void Tell(const Ref<PointerHandler>& handler, Hook hook) const {
        if (!handler || !handler->IsRunning()) return;
        const PointerEvent event{Input::PointerPosition(), Input::PointerDelta(), pressPosition_};
        Log::Guard(handler->object().name, [&] { (*handler.*hook)(event); });
    }

    void TellAll(const Ref<Object>& object, Hook hook) const {
        if (!object) return;
        for (const auto& handler : HandlersOf(*object)) Tell(handler, hook);
    }

    Ref<Object> pressed_;
    Ref<PointerHandler> dragged_;
    Vec2 pressPosition_;
    bool moved_ = false;
};

PointerEvents events;

}  // namespace

namespace Pointer {

Object* ObjectAt(Vec2 point) {
    const auto item = ItemAt(point);
    return item ? &item->renderer->object() : nullptr;
}

Object* HandlerAt(Vec2 point) {
    const auto item = ItemAt(point);
    // An item that is not interactable still stops the press; nothing behind it is tried.
    if (!item || !item->interactable) return nullptr;
    const auto* handler = FindHandler(&item->renderer->object(), [](const PointerHandler&) { return true; });
    return handler ? &handler->object() : nullptr;
}

}  // namespace Pointer
