/*
 * Turns a queue of reported events into the input of one frame. Feed appends, and BeginFrame
 * empties the Frame and visits events until a State operator returns false, leaving the rest for
 * later frames. Pointer position and the held button carry over between frames.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>

#include "engine/core/restart.h"

namespace Input {
namespace {

struct Frame {
    Vec2 delta;
    bool wentDown = false;
    bool wentUp = false;
    float wheel = 0;
    std::set<Key> keysGoneDown;
    std::string typed;
};

struct State {
    std::deque<Event> queue;
    Vec2 position;
    bool down = false;
    Frame frame;

    // Each tells whether the frame can take another event after it.
    bool operator()(const PointerMoved& event) {
        // Must precede the new position. Summing lets several moves in one frame count in full.
        frame.delta += event.position - position;
        position = event.position;
        return true;
    }

    bool operator()(const PointerPressed& event) {
        // A repeated press or release changes nothing, so it does not end the frame.
        if (down == event.down) return true;
        down = event.down;
        (down ? frame.wentDown : frame.wentUp) = true;
        return false;
    }

    bool operator()(const WheelTurned& event) {
        frame.wheel += event.notches;
        return true;
    }

    bool operator()(const KeyPressed& event) {
        // Key releases leave no trace in the frame.
        if (!event.down) return true;
        frame.keysGoneDown.insert(event.key);
        return false;
    }

    bool operator()(const TextTyped& event) {
        frame.typed += event.text;
        return true;
    }
};

State state;
const ResetOnRestart reset([] { state = {}; });

}  // namespace

Vec2 PointerPosition() {
    return state.position;
}

Vec2 PointerDelta() {
    return state.frame.delta;
}

bool IsPointerDown() {
    return state.down;
}

bool PointerWentDown() {
    return state.frame.wentDown;
}

bool PointerWentUp() {
    return state.frame.wentUp;
}

float Wheel() {
    return state.frame.wheel;
}

bool WentDown(Key key) {
    return state.frame.keysGoneDown.contains(key);
}

const std::string& TypedText() {
    return state.frame.typed;
}

void Feed(Event event) {
    state.queue.push_back(std::move(event));
}

void BeginFrame() {
    state.frame = {};
    // The pop also runs after the event that ends the frame; otherwise that event would be taken
    // in again next time.
    for (bool more = true; more && !state.queue.empty(); state.queue.pop_front()) {
        more = std::visit(state, state.queue.front());
    }
}

}  // namespace Input
