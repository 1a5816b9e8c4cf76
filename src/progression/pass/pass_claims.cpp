/*
 * Handles the answers to reward claims and step purchases, and brings the page in line with them.
 * Resource totals are taken from the server's answers and not computed here. A confirmed claim
 * marks its tile, reveals the reward and updates the bar and the menu button. A confirmed purchase
 * stores the new star total and starts a sequence that fills the bar before the bought step, then
 * opens the step itself.
 */
#include "core/pages/scene_switcher.h"
#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "progression/pass/pass_bar.h"
#include "progression/pass/pass_menu_button.h"
#include "progression/pass/pass_screen.h"
#include "progression/pass/pass_tile.h"
#include "shop/reveals/card_displayer.h"
#include "shop/reveals/chest_displayer.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/rewards/credits.h"
#include "ui/rewards/icon_flight.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr int kFillFrames = 10;
constexpr float kFillSeconds = 0.5f;

bool Confirms(std::string_view state) {
    return state == "ok" || state == "already";
}

void RefreshMenuButton() {
    if (BattlePassMenuButton::instance) BattlePassMenuButton::instance->Refresh();
}

}  // namespace

void BattlePassController::ClaimBattlePassComplete(const PassClaimResult& answer) {
    // Totals are taken before the checks, so they count even when the claim is refused or has no
    // tile.
    TakeServerTotal(ResourceType::Metal, answer.metal);
    TakeServerTotal(ResourceType::Gem, answer.gem);

    const SeasonPage& page = answer.passId == current.pass.id ? current : previous;
    BattlePassButton* tile = page.Tile(answer.passStep, answer.isPremium);
    // Every id but the current one leads to the previous season, so the tile's own pass id is
    // compared to drop answers that belong to neither.
    if (!tile || tile->GetPassId() != answer.passId || !Confirms(Lower(answer.state))) return;

    // A repeated answer for a claimed tile skips the reveal but still updates the bar and the
    // button.
    if (!tile->IsClaimed()) {
        tile->Claim();
        if (answer.reward) Reveal(*answer.reward, tile->object());
    }
    page.Bar(answer.passStep)->CheckClaimed();
    RefreshMenuButton();
}

void BattlePassController::Reveal(const Reward& reward, Object& tile) {
    switch (reward.type) {
        case ShopStuffType::Metal: FlyToCounter(tile, ResourceType::Metal); break;
        case ShopStuffType::Gem: FlyToCounter(tile, ResourceType::Gem); break;
        case ShopStuffType::Ammo:
        case ShopStuffType::Avatar:
        case ShopStuffType::Tank: cardDisplayer->Show(reward.id, reward.value, reward.type); break;
        default: break;
    }
    // A chest is checked apart from the type, so one reward can show its own reveal and a chest's
    // too.
    if (const auto& chest = reward.chestDetail)
        shopChestDisplayer->Show(static_cast<int>(chest->ChestId), *chest, true);
    if (reward.type == ShopStuffType::Ammo || reward.chestDetail) SceneSwitcher::instance->ReloadPlayerAmmoes();
    // The next tank card counts up from these.
    if (reward.type == ShopStuffType::Tank || reward.chestDetail) client().RequestPlayerTank();
}

void BattlePassController::BarBuyButton_Click(int clickedPassStepId) {
    client().buyPassStepComplete.Bind(this, &BattlePassController::BuyPassStepComplete);
    // Having exactly the price is enough. No gems are deducted here, since the answer brings the
    // new total.
    if (SharedInfo::resources.Gem.Get() >= SharedInfo::cache.gameConfigs.SkipPassStepGemRequire) {
        client().BuyPassStep(current.pass.id, clickedPassStepId);
        return;
    }
    PlayUiSound("cancel");
    ShowDialog("DialogNotEnoughtResources");
}

void BattlePassController::BuyPassStepComplete(const PassStepResult& answer) {
    if (!Confirms(answer.state)) return;
    TakeServerTotal(ResourceType::Gem, answer.playerGem);
    // When passStars is negative, the total is worked out from the step: step 7 gives 7 times
    // kStarsPerPassStep.
    const int stars = answer.passStars >= 0 ? answer.passStars : answer.passStepId * kStarsPerPassStep;
    ChangePassStars(answer.passId, answer.passStepId, stars);
    RefreshMenuButton();
}

void BattlePassController::ChangePassStars(int passId, int stepId, int newPassStars) {
    if (passId != current.pass.id || newPassStars == current.stars) return;
    // The switcher runs it, so that the step opens even if the player leaves this page meanwhile.
    SceneSwitcher::instance->Start(FillBarAnimation(current.stars, stepId));
    // The sequence got the old total by value, so it must be started before this line. The cache
    // changes too, because the menu button, refreshed after this method, reads its stars from
    // there.
    current.stars = SharedInfo::cache.CacheBattlePass.currentPassStars = newPassStars;
}

Sequence BattlePassController::FillBarAnimation(int startStar, int buyedStepId) {
    PlayUiSound("IconReady");
    BattlePassBar* leadingUp = current.Bar(buyedStepId - 1);
    for (int frame = 1; frame <= kFillFrames; ++frame) {
        // Ten frames of 0.05 seconds lead from the old progress to a full step; frame 5 is halfway
        // between the two.
        const float stars =
            Lerp<float>(StarsTowardNextPassStep(startStar), kStarsPerPassStep, Ratio(frame, kFillFrames));
        if (leadingUp) leadingUp->ChangeValue(ToInt(stars));
        co_await Seconds(kFillSeconds / kFillFrames);
    }
    if (leadingUp) leadingUp->Complete();
    if (BattlePassBar* bought = current.Bar(buyedStepId)) bought->ReadyForClaim();

    const BattlePassButton* next = current.Tile(buyedStepId + 1, false);
    // The free tile's unlock time decides whether the following step can be offered now.
    if (next && next->GetUnlockTime() <= Time::Wall()) current.Bar(buyedStepId + 1)->ReadyForBuy();
    for (const bool premium : {false, true}) {
        if (BattlePassButton* tile = current.Tile(buyedStepId, premium)) tile->Ready();
    }
    OverlapUiSound("gearget");
}
