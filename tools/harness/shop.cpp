#include "tools/harness/shop.h"

#include "engine/ui/scroll_view.h"
#include "garage/skins/skin_reveal.h"
#include "shop/page/shop.h"
#include "shop/reveals/card_displayer.h"
#include "shop/reveals/chest_displayer.h"
#include "tools/harness/harness.h"

namespace {

constexpr float kMiddle = 384;
constexpr float kPageEdge = 1334;

Shop& OpenShop() {
    return *CardDisplayer::instance->object().parent()->GetInChildren<Shop>();
}

}  // namespace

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
        const float half = std::clamp(y / 2, -kReach, kReach);
        game.Drag({kPageEdge, kMiddle + half}, {kPageEdge, kMiddle - half}, 0.1f);
        OpenShop().scrollRect->StopMovement();
    }
    game.Wait(0.5f);
}

void TapThroughReveal(Harness& game) {
    constexpr int kMostTaps = 60;
    const Ref<Object> reveals[] = {OpenShop().shopChestDisplayer->object(), OpenShop().cardDisplayer->object(),
                                   OpenShop().skinDisplayer->object()};
    const auto showing = [&reveals] {
        return std::ranges::any_of(reveals, [](const Ref<Object>& reveal) { return reveal && reveal->IsActive(); });
    };
    if (!game.WaitFor(showing, 6)) throw std::runtime_error("no reveal came up");
    for (int tap = 0; tap < kMostTaps && showing(); ++tap) {
        game.Tap(Vec2{180, 60});
        game.Wait(0.5f);
    }
}
