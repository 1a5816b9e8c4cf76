/*
 * Fills the home dialogs with figures from SharedInfo and hooks up their buttons. The labels, bars
 * and buttons must have been set by the builders in dialogs_layout.cpp, since they are used here
 * without a check. Values are written once, at Launch or Initial, so an open dialog does not
 * follow later changes.
 */
#include "menu/home/menu_dialogs.h"

#include "core/state/shared_info.h"
#include "core/util/time_text.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "menu/bars/progress_bars.h"
#include "menu/bars/resource_bar.h"
#include "msg/common.h"
#include "msg/menu.h"
#include "ui/text/text.h"

namespace {

void Fill(TwoPartBarController& bar, int value, int next, int max) {
    bar.Value = static_cast<float>(value);
    bar.NextLevelValue = static_cast<float>(next);
    bar.Max = static_cast<float>(max);
}

}  // namespace

void BuildingDialog::Describe(const Building& building) {
    txtLevel->text = ::Text(msg::LevelNumber, building.UnlockedLevel(SharedInfo::profileData.XPLevel));
    // At the highest level next stays null: both bars then get 0 for the next level, and the hint
    // says that the maximum is reached.
    const C_Level* next = building.isMaxLeve() ? nullptr : building.GetNextLevel();
    txtNextLevel->text = next ? ::Text(msg::GrowsAtXpLevel, next->XPLevelRequire) : ::Text(msg::MaxLevel);
    Fill(*Bar, building.CollectRate(), next ? building.NextLevelCollectRate() : 0, building.MaxCollectRate());
    Fill(*BarCollectorStorage, building.CollectorCapacity(), next ? building.NextLevelCollectorCapacity() : 0,
         building.MaxCollectorCapacity());
}

void DialogMetalCollector::Launch() {
    Describe(SharedInfo::menuData.MetalCollector);
}

void DialogIronMill::Launch() {
    Describe(SharedInfo::menuData.IronMill);
}

void DialogNotEnoughtResources::Launch() {
    CancelAction.Clear();
    OkButton->onClick.Add(this, [] { OpenShopAt("Gem"); });
}

void DialogNoMetalReward::Launch() {
    btnOk->onClick.Add(this, &Dialog::CloseButton_Click);
}

// Launch writes no text, so whoever opens the dialog must call this too. The time left is worked
// out at the call and does not count down.
void DialogNoMetalReward::Initial(DateTime resetTime) {
    txtDescription->text = ::Text(msg::NoMetalRewardLeft, SharedInfo::cache.gameConfigs.BattleMetalRewardsPerDay,
                                  TovLibrary::TimeSpanToText(resetTime - Time::Wall()));
}

// The gifts must be filled in before this runs, as their numbers are turned into text here.
void DialogResetGifts::Launch() {
    txt1stGem->text = std::to_string(gifts.gift1st);
    txt2ndGem->text = std::to_string(gifts.gift2ns);
    txt3thGem->text = std::to_string(gifts.gift3th);
    txt4to10Gem->text = std::to_string(gifts.gift4to10);
    txt10to100Gem->text = std::to_string(gifts.gift10to100);
    txtOtherGem->text = std::to_string(gifts.giftOther);
    txtOtherText->text = ::Text(msg::OthersWithTrophies) + " " + std::to_string(gifts.MinTrophy);
}
