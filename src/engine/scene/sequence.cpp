/*
 * Advances a coroutine to its next wait, going through any sequences nested in it. Awaiting only
 * records a wait or an inner sequence in the promise, and `Advance` acts on it.
 */
#include "engine/scene/sequence.h"

std::suspend_always Sequence::promise_type::await_transform(Wait next) {
    wait = next;
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(Sequence next) {
    inner = std::make_unique<Sequence>(std::move(next));
    return {};
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

const Wait* Sequence::Advance() {
    promise_type& promise = handle_.promise();
    while (true) {
        if (promise.inner) {
            if (const Wait* wait = promise.inner->Advance()) return wait;
            // The outer sequence goes on in the same call, so a finished inner one costs no extra
            // frame.
            promise.inner.reset();
        }
        handle_.resume();
        if (handle_.done()) return nullptr;
        if (!promise.inner) return &promise.wait;
    }
}

void SequenceHandle::Stop() {
    if (const auto running = running_.lock()) *running = false;
}
