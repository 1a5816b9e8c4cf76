#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

// One subscriber. It knows its owner and is dropped when the owner is gone; calling an empty one does nothing.
// The handler is a method of the owner or any callable, and may leave out the arguments altogether:
//
//     client().getVersionComplete.Bind(this, &SignIn::GetVersionComplete);
//     dialogs.Show("DialogYesNo", caption, text, {this, [this] { Leave(); }});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Handler>
    Callback(Owner* owner, Handler handler) : owner_(static_cast<const Tracked*>(owner)), owned_(true) {
        if constexpr (!std::is_member_function_pointer_v<Handler>) {
            handler_ = Adapt(std::move(handler));
        } else if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
            handler_ = [owner, handler](Args... args) { (owner->*handler)(std::forward<Args>(args)...); };
        } else {
            handler_ = [owner, handler](Args...) { (owner->*handler)(); };
        }
    }

    // For a handler that touches only process-wide state, and so cannot dangle.
    template <class Handler>
    static Callback Unowned(Handler handler) {
        Callback callback;
        callback.handler_ = Adapt(std::move(handler));
        return callback;
    }

    template <class Owner, class Handler>
    void Bind(Owner* owner, Handler handler) {
        *this = Callback(owner, std::move(handler));
    }

    void Clear() { *this = {}; }
    bool BelongsTo(const Tracked* owner) const { return owned_ && owner_.get() == owner; }
    explicit operator bool() const { return handler_ && (!owned_ || owner_); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto handler = handler_;  // the handler may rebind this very callback
        Log::Guard("callback", [&] { handler(std::forward<Args>(args)...); });
    }

private:
    template <class Handler>
    static std::function<void(Args...)> Adapt(Handler handler) {
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
            return handler;
        } else {
            return [handler = std::move(handler)](Args...) mutable { handler(); };
        }
    }

    std::function<void(Args...)> handler_;
    Ref<const Tracked> owner_;
    bool owned_ = false;
};

// Any number of subscribers, called in the order they were added.
template <class... Args>
class Signal {
public:
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        Add(Callback<Args...>(owner, std::move(handler)));
    }

    void Add(Callback<Args...> callback) {
        std::erase_if(callbacks_, [](const auto& old) { return !old; });
        callbacks_.push_back(std::move(callback));
    }

    void Remove(const Tracked* owner) {
        std::erase_if(callbacks_, [owner](const auto& callback) { return callback.BelongsTo(owner); });
    }

    void Clear() { callbacks_.clear(); }

    void operator()(Args... args) const {
        const auto callbacks = callbacks_;  // a handler may add or remove others
        for (const auto& callback : callbacks) callback(args...);
    }

private:
    std::vector<Callback<Args...>> callbacks_;
};
