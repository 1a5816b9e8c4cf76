#pragma once

#include "engine/scene/component.h"

class Button;
class SignalRConnectionController;

// Watches the link to the server on every scene. It pings, shows a banner while answers are slow, and offers to start
// over while the socket is down. The first overlay of a run stays; a later one removes itself and its scene's client.
class CheckNetwordState final : public Component {
public:
    static constexpr float MaxPingLatency = 5;

    static inline Ref<CheckNetwordState> instance;
    static inline bool isInSignInScene = true;

    Ref<Object> panel;
    Ref<Object> Connecting;
    Ref<Object> Reconneting;
    Ref<Object> Disconnected;
    Ref<Object> LowSpeed;
    Ref<Button> ReconnectButton;
    Ref<SignalRConnectionController> SignalRConnection;

private:
    void Launch() override;
    void FrameStep() override;

    void Ping();
    void getPong();
    void ShowConnected();
    void ShowDisconnected();
    void WatchLatency();
    void ReconnectButton_Click();

    float lastPongTime = 0;  // when the last ping was sent
    float lastPing = 0;      // how long the last answer took, or has taken so far
    bool lastIsConnect = false;
    float firstConnectTime = 0;
};
