#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/callback.h"

class Json;
class SocketIO;

// What every family of server messages is built on: sending requests and routing answers to callback fields. The
// families derive from it virtually, so the protocol client that joins them has one socket.
//
//     bool ShopMessages::GetShop() { return EmitIfConnected("GetShop"); }
//
//     void ShopMessages::RegisterShopEvents() {
//         On("getShopComplete", getShopComplete, ConvertJsonToC_ShopDetail);
//         On("getPairComplete", getPairComplete, [](const Json& json) { return std::tuple(json["a"].Int(), true); });
//         On("skipShopOfferComplete", skipShopOfferComplete);
//     }
class MessageFamily {
public:
    bool IsConnected() const;

    Ref<SocketIO> socket;  // replaced at every sign-in

protected:
    using Handler = std::function<void(const Json&)>;

    MessageFamily() = default;
    ~MessageFamily() = default;

    // Hands the event to the socket in any state, which loses it while the connection is down. Always true.
    bool Emit(std::string_view event);
    bool Emit(std::string_view event, const Json& payload);

    // Sends nothing and gives false while the connection is down.
    bool EmitIfConnected(std::string_view event) { return IsConnected() && Emit(event); }
    bool EmitIfConnected(std::string_view event, const Json& payload) { return IsConnected() && Emit(event, payload); }

    // Whatever the handler throws is logged and ends only this event.
    void OnEvent(std::string_view event, Handler handler);

    // Routes an event to a callback field. `parse` gives the callback's one argument, or a tuple of them, and is not
    // run while nobody listens. When it throws, the event is logged and dropped.
    template <class... Args, class Parser>
    void On(std::string_view event, Callback<Args...>& callback, Parser parse) {
        OnEvent(event, [&callback, parse](const Json& json) {
            if (!callback) return;
            if constexpr (sizeof...(Args) == 1) {
                callback(parse(json));
            } else {
                std::apply(callback, parse(json));
            }
        });
    }

    void On(std::string_view event, Callback<>& callback);
};
