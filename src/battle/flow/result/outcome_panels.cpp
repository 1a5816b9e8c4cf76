/*
 * Fills a result panel and reveals its medals one by one; a win can also put a chest on its stand.
 * `chestSettled` ties the chest to the tap: the winner's panel acts on a tap only when no chest is
 * still on its way.
 */
#include "battle/flow/result/outcome_panels.h"

#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/text/label.h"
#include "ui/text/language.h"

namespace {

constexpr float kMedalSeconds = 0.5f;
constexpr float kChestSeconds = 0.6f;

}  // namespace

void OutcomePanel::Open(int medals, const C_GameResult& result, std::string_view sign) {
    txtTotalTrophy->text = std::to_string(SharedInfo::menuData.Trophy);
    txtTrophy->text = fmt::format("{}{}", sign, result.Trophy);
    txtMetal->text = fmt::format("{}{}", sign, result.MetalReward);
    object().SetActive(true);
    Start(RevealMedals(medals));
}

Sequence OutcomePanel::RevealMedals(int medals) {
    // Five medals with three objects show three, at 0.5, 1 and 1.5 s; zero or less shows none.
    for (int i = 0; i < std::min(medals, Count(medalObjects)); ++i) {
        co_await Seconds(kMedalSeconds);
        medalObjects[i]->SetActive(true);
    }
}

void WinnerController::Show(int medals, const C_GameResult& result) {
    if (emptyChest) emptyChest->SetActive(result.ChestType == ChestType::NONE);
    rightToLeftHeader->SetActive(IsRightToLeft());
    leftToRightHeader->SetActive(!IsRightToLeft());
    Open(medals, result, "+");

    const auto chest = chestTemplates.find(result.ChestType);
    // A type without a template has nothing to wait for, so taps count at once.
    chestSettled = chest == chestTemplates.end();
    if (!chestSettled) Start(PlaceChest(chest->second));
}

// `chest` is taken by value, because the body resumes after the caller has returned.
Sequence WinnerController::PlaceChest(Template chest) {
    co_await Seconds(kChestSeconds);
    Instantiate(chest, *chestStand).At(0, 0).Scaled(1);
    chestSettled = true;
}

void WinnerController::Click() {
    if (chestSettled) action();
}

void DefeatController::Click() {
    if (std::exchange(tapped, true)) action();
}
