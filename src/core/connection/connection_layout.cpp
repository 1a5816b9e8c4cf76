/*
 * Builds the overlay that reports on the link and hands its parts to CheckNetwordState, which
 * decides what shows. The notices are children of one hidden panel and start hidden themselves, so
 * one is visible only while both it and the panel are active. Labels are created empty and get
 * their wording through Word.
 */
#include "core/connection/connection_layout.h"

#include "core/connection/connection_overlay.h"
#include "core/connection/wifi_logo.h"
#include "core/protocol/client.h"
#include "msg/sign_in.h"
#include "ui/kit/kit.h"
#include "ui/text/translators.h"

namespace {

// The overlay outlives a change of language, so its labels fetch their text each time they appear.
void Word(Label& label, MessageId id) {
    label.object().Add<autoTextChanger>(id);
}

void AddSignalIcon(Object& parent, kit::Place place) {
    kit::Picture(parent, "notices/signal_0", place).object().Add<WifiLogo>().frames = {
        "notices/signal_0", "notices/signal_1", "notices/signal_2", "notices/signal_3"};
}

Object& AddBanner(Object& panel, std::string name, MessageId text) {
    // The banners share this one place at the top of the panel, so two that are active at once
    // would overlap.
    Object& banner = kit::Box(panel, std::move(name), {0, -116, 400, 64, Anchor::Top}).Hidden();
    kit::Tile(banner, Tone::Dark, {0, 0, 400, 64});
    AddSignalIcon(banner, {-158, 4, 54, 54});
    Word(kit::Title(banner, {28, 3, 300, 44}, {}, 24), text);
    kit::Animate(banner, kit::Pop(banner));
    return banner;
}

void AddDisconnectedNotice(Object& panel, CheckNetwordState& overlay) {
    // Every new socket is down for a moment; the notice holds back for that long.
    constexpr float kHoldBack = 0.3f;
    Object& notice = kit::Page(panel, "Disconnected").Hidden();
    kit::Veil(notice);
    // The delay sits in the animation, not in the controller: CheckNetwordState activates the
    // notice at once, and the fade begins 0.3 seconds later.
    kit::Animate(notice, Clip().With(kit::FadeIn(notice), kHoldBack));

    // Without a close button the window offers only reconnecting; CheckNetwordState hides the
    // notice when the link is back.
    const auto window =
        kit::Window(notice.AddChild("window"), {600, 460}, {.tone = Tone::Danger, .closeButton = false, .dark = true});
    Word(window.title, msg::DisconnectedTitle);
    kit::Glow(window.body, {0, 52, 220, 170}, palette::Blue);
    AddSignalIcon(window.body, {0, 56, 130, 130});
    Label& advice = kit::Paragraph(window.body, {0, -66, 500, 100}, {}, 24);
    advice.color = palette::Mist;
    Word(advice, msg::DisconnectedAdvice);
    overlay.ReconnectButton = kit::Button(window.footer, "btnReconnect", Tone::Confirm, {}, {0, 0, 280, 72});
    Word(kit::CaptionOf(*overlay.ReconnectButton), msg::Reconnect);
    overlay.Disconnected = notice;
}

}  // namespace

void AddConnectionOverlay(Object& scene, SignalRConnectionController& connection) {
    Object& screen = kit::Screen(scene, "CanvasNetworkState", layer::Network);
    Object& panel = kit::Page(screen, "panel").Hidden();
    // The component sits on the screen and not on the panel, because it switches the panel off and
    // must go on watching.
    auto& overlay = screen.Add<CheckNetwordState>();
    overlay.SignalRConnection = connection;
    overlay.panel = panel;
    overlay.Connecting = AddBanner(panel, "Connecting", msg::Connecting);
    overlay.Reconneting = AddBanner(panel, "Reconneting", msg::Reconnecting);
    overlay.LowSpeed = AddBanner(panel, "LowSpeed", msg::LowSpeed);
    AddDisconnectedNotice(panel, overlay);
}
