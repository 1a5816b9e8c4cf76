/*
 * Moves about the shop by taps, drags and waits sent to the harness. The shop is found through the
 * live card displayer, so that must exist before any browsing. Loops that hang on the screen's
 * state are capped, so a stuck page or reveal cannot hold them for ever.
 */
#include "tools/harness/shop.h"

#include "engine/ui/scroll_view.h"
#include "shop/page/shop.h"
#include "shop/reveals/card_displayer.h"
#include "tools/harness/harness.h"

namespace {

constexpr float kMiddle = 384;
constexpr float kPageEdge = 1334;

}  // namespace

Shop& OpenShop() {
    return *CardDisplayer::instance->object().parent()->GetInChildren<Shop>();
}

void EnterShop(Harness& game) {
    game.Tap("btnShop");
    game.Until("ShopScene");
    game.Wait(2);
}

void BrowseTo(Harness& game, std::string_view name) {
    constexpr int kMostDrags = 20;
    constexpr float kReach = 250;
    const Ref<Object> goal = OpenShop().scrollPanel->Find(name);
    for (int drag = 0; drag < kMostDrags; ++drag) {
        const float y = goal->WorldRect().Centre().y - kMiddle;
        const float position = OpenShop().scrollRect->NormalizedPosition().y;
        if (std::abs(y) < 60 || (y < 0 ? position < 0.001f : position > 0.999f)) break;
        // With y at 300 the finger goes from 534 to 234, the goal's whole way to the middle.
        // Farther goals are reached in strides of 500.
        const float half = std::clamp(y / 2, -kReach, kReach);
        game.Drag({kPageEdge, kMiddle + half}, {kPageEdge, kMiddle - half}, 0.1f);
        // Ends any coasting, so that the next round measures a page at rest.
        OpenShop().scrollRect->StopMovement();
    }
    game.Wait(0.5f);
}

void TapThroughReveal(Harness& game) {
    constexpr int kMostTaps = 60;
    const auto showing = [&game] {
        return game.Sees("ChestDisplayer") || game.Sees("CardDisplayer") || game.Sees("SkinDisplayer") ||
               game.Sees("BundleDisplayer");
    };
    if (!game.WaitFor(showing, 6)) throw std::runtime_error("no reveal came up");
    for (int tap = 0; tap < kMostTaps && showing(); ++tap) {
        game.Tap(Vec2{180, 60});
        game.Wait(0.5f);
    }
    if (showing()) throw std::runtime_error("the reveal never closed");
}
