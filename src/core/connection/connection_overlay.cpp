/*
 * Keeps a ping going to measure the link and turns the result into notices. Ping notes the send
 * time, getPong works out the delay and books the next ping, and WatchLatency steps in when an
 * answer is overdue. FrameStep checks the socket first and the latency after it, so a slow link
 * can bring back the panel that ShowConnected has just hidden.
 */
#include "core/connection/connection_overlay.h"

#include "core/protocol/client.h"
#include "core/protocol/socket_io.h"
#include "core/sign_in/restart.h"
#include "engine/core/restart.h"
#include "engine/core/time.h"
#include "engine/scene/sole_instance.h"
#include "engine/ui/button.h"

namespace {

constexpr float kPingPause = 1;
// Counted from firstConnectTime, which is 0 until the first connection. If that comes at 20, the
// disconnected notice can't show before 27.
constexpr float kGraceSeconds = 7;

const ResetOnRestart reset([] { CheckNetwordState::isInSignInScene = true; });

}  // namespace

void CheckNetwordState::Launch() {
    if (!BecomeSoleInstance(*this)) return SignalRConnection->object().Destroy();
    ReconnectButton->onClick.Add(this, &CheckNetwordState::ReconnectButton_Click);
    SignalRConnection->getPong.Bind(this, &CheckNetwordState::getPong);
    lastPongTime = Time::Now();
    Invoke("Ping", kPingPause, &CheckNetwordState::Ping);
}

// A ping from before the first connection is no sign of a slow link, so its wait never adds up.
void CheckNetwordState::Ping() {
    lastPongTime = Time::Now();
    const bool sent = lastIsConnect && SignalRConnection->SendPing(0);
    // Only a failed send is retried from here; after a successful one, getPong or WatchLatency
    // sets off the next.
    if (!sent) Invoke("Ping", kPingPause, &CheckNetwordState::Ping);
}

void CheckNetwordState::getPong() {
    lastPing = Time::Now() - lastPongTime;
    CancelInvoke("Ping");  // or every late answer would start a chain of pings of its own
    Invoke("Ping", kPingPause, &CheckNetwordState::Ping);
}

void CheckNetwordState::FrameStep() {
    if (!SignalRConnection) return Log::Info("SignalRConnection is null");
    if (!SignalRConnection->socket) return;
    if (SignalRConnection->IsConnected()) {
        ShowConnected();
    } else if (Time::Now() > firstConnectTime + kGraceSeconds) {
        ShowDisconnected();
    }
    WatchLatency();
}

void CheckNetwordState::ShowConnected() {
    // lastIsConnect is never set back to false, so firstConnectTime marks the first connection
    // only and a later reconnection gives no new grace.
    if (!std::exchange(lastIsConnect, true)) firstConnectTime = Time::Now();
    if (lastPing < MaxPingLatency) panel->SetActive(false);
    Disconnected->SetActive(false);
}

void CheckNetwordState::ShowDisconnected() {
    panel->SetActive(true);
    Connecting->SetActive(false);
    Reconneting->SetActive(false);
    Disconnected->SetActive(true);
}

void CheckNetwordState::WatchLatency() {
    if (const float waited = Time::Now() - lastPongTime; waited > MaxPingLatency) {
        lastPing = waited;
        // Restarts the clock, so an unanswered ping is repeated after about 5 seconds and not
        // every frame. lastPing keeps the long wait, say 5.02, and so the banner stays.
        Ping();
    }
    if (lastPing > MaxPingLatency) {
        LowSpeed->SetActive(true);
        panel->SetActive(true);
    } else if (lastPing < MaxPingLatency) {
        LowSpeed->SetActive(false);
    }
}

void CheckNetwordState::ReconnectButton_Click() {
    DestroyAllObjects();
    RestartSignIn();
}
