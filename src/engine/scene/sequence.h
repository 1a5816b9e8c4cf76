#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

// What a sequence is waiting for.
struct Wait {
    enum class Moment { Frame, EndOfFrame, PhysicsStep };

    Moment moment = Moment::Frame;
    float seconds = 0;
};

// Every wait but the end of the frame and the next physics step lasts at least one frame.
constexpr Wait Seconds(float seconds) {
    return {Wait::Moment::Frame, seconds};
}

constexpr Wait NextFrame() {
    return {};
}

constexpr Wait EndOfFrame() {
    return {Wait::Moment::EndOfFrame};
}

constexpr Wait NextPhysicsStep() {
    return {Wait::Moment::PhysicsStep};
}

// Steps spread over time: a coroutine that a component runs with `Start`. It may `co_await` a wait or another sequence.
// Take arguments by value, and write it as a method: a lambda's captures would die at the first wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Wait wait;
        std::unique_ptr<Sequence> inner;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next);
        std::suspend_always await_transform(Sequence next);
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence();

    // Runs to the next wait and gives it, or null once the sequence has ended.
    const Wait* Advance();

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Sequence(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// A started sequence, for the few that have to be stopped early.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<bool>& running) : running_(running) {}

    void Stop();

private:
    std::weak_ptr<bool> running_;
};
