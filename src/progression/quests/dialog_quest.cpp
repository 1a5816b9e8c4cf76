/*
 * Runs the window for daily quests, daily gifts, the coin chest and achievements. Launch connects
 * the buttons and asks for the data; the answer fills the panels and, the first time, goes on to
 * ask for the quests that can be claimed. Claims change the window and the menu's lists at once
 * instead of waiting for a new answer. What a chest or an ammo gift holds is revealed through
 * handlers bound to the displayers, which keep their own references.
 */
#include "progression/quests/dialog_quest.h"

#include "core/pages/scene_switcher.h"
#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "core/util/time_text.h"
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "menu/bars/progress_bars.h"
#include "menu/main/menu_controller.h"
#include "progression/quests/achievements.h"
#include "progression/quests/daily_gift_button.h"
#include "progression/quests/quest_button.h"
#include "shop/chests/chest_records.h"
#include "shop/reveals/card_displayer.h"
#include "shop/reveals/chest_displayer.h"
#include "ui/rewards/credits.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/message_manager.h"
#include "ui/widgets/tab_button.h"

namespace {

constexpr float kRowDelay = 0.1f;
constexpr float kCoinBarEase = 0.1f;

void RevealCoinChest(ShopChestDisplayer& displayer, ChestType type, const C_ChestDetail& chest) {
    displayer.Show(static_cast<int>(type), chest, true);
    // These are created when the answer arrives, so only totals that come after it can replace
    // them.
    OwedReward(ResourceType::Metal, chest.Metal).CreditOnLanding();
    OwedReward(ResourceType::Gem, chest.Gem).CreditOnLanding();
    SceneSwitcher::instance->ReloadPlayerAmmoes();
}

void RevealAmmoGift(CardDisplayer& displayer, const C_DailyGift& gift) {
    using enum DailyGiftType;
    // Gems, metal and coins were already sent flying by CollectResources, so only ammo is revealed
    // here.
    if (gift.giftType != AmmoType1 && gift.giftType != AmmoType2 && gift.giftType != AmmoType3) return;
    displayer.Show(gift.AmmoId, gift.value, ShopStuffType::Ammo);
    SceneSwitcher::instance->ReloadPlayerAmmoes();
}

// The claims below count down from the menu's lists, which may be hours old by now.
void UpdateMenuBadge(const C_AllDailyGifts& gifts, const C_GetAchivementsData& achievements) {
    UIController& menu = *UIController::instance;
    menu.dailyGiftStep = gifts.dailyGiftContentStep;
    menu.dailyGiftResetTime = gifts.completeDateTime;
    menu.SetAchivements(achievements.claimedList);
}

}  // namespace

void DialogQuest::Launch() {
    AchivementNotification->SetActive(completedAchivementsCount > 0);
    AchivementNotificationText->text = std::to_string(completedAchivementsCount);
    tabDailyQuests->button->onClick.Add(this, [this] { ShowTab(true); });
    tabAchivements->button->onClick.Add(this, &DialogQuest::tabAchivements_Click);
    btnOpenChest->onClick.Add(this, &DialogQuest::btnOpenChest_Click);
    for (const auto& row : dQuests) row->Click.Bind(this, &DialogQuest::dailyQuest_Click);
    for (const auto& gift : btnDailyGifts) gift->Click.Bind(this, &DialogQuest::BtnDailyGifts_Click);
    // Comes last, when all clicks are connected.
    AskForQuests(this);
}

// The menu owns the subscription, so that the coins are taken even if this window has closed. It is renewed for every
// request, because the menu's own polling takes it over.
void DialogQuest::AskForQuests(Ref<DialogQuest> dialog) {
    const auto take = [dialog](const C_GetQuestCompleteData& qData, const C_GetAchivementsData& aData) {
        TakeServerTotal(ResourceType::Coin, qData.coinChestData.Coin);
        UpdateMenuBadge(qData.dailyGifts, aData);
        // The window may be gone by now; the coins and the menu above are updated regardless.
        if (dialog) dialog->getQuestsComplete(qData, aData);
    };
    client().getQuestsComplete.Bind(UIController::instance.get(), take);
    client().GetQuests();
}

void DialogQuest::FrameStep() {
    // The end time is not known before the first answer.
    if (!loaded) return;
    txtQuestEndTime->text = TovLibrary::TimeSpanToText(questEndTime - Time::Wall());
    UpdateChestCoinBar();
}

void DialogQuest::tabAchivements_Click() {
    // Opening the tab counts as having seen the notification.
    AchivementNotification->SetActive(false);
    ShowTab(false);
}

void DialogQuest::ShowTab(bool daily) {
    panelDailyQuests->SetActive(daily);
    panelAchivements->SetActive(!daily);
    tabDailyQuests->value = daily;
    tabAchivements->value = !daily;
    // The daily page's animators come back on with it. Left off, as they were meant to stay, a quest claimed after a
    // visit to the achievements would keep its collect button, as if it could be claimed again.
    for (const auto& row : dQuests) row->animator->SetEnabled(daily);
    dailyGiftsPanelAnimator->SetEnabled(daily);
}

void DialogQuest::getQuestsComplete(const C_GetQuestCompleteData& qData, const C_GetAchivementsData& aData) {
    achivementsPanel->Initial(aData.achivementsValueList, aData.claimedList);
    const C_AllDailyGifts& track = qData.dailyGifts;
    for (int i = 0; i < Count(btnDailyGifts); ++i) {
        // Takes the gifts by position, so the answer needs an entry for each button, even if that
        // entry is empty.
        btnDailyGifts[i]->Init(track.allGifts[i], track.dailyGiftContentStep, track.completeDateTime);
    }
    ShowCoinChest(qData.coinChestData);
    // Later answers, such as the one after opening a chest, refresh only what is above. The quest
    // rows, their end time and the entrance below are set up once.
    if (std::exchange(loaded, true)) return;

    questEndTime = qData.endTime;
    // Quests beyond the number of rows are left out, and rows beyond the number of quests stay
    // without one. This must precede the next request, whose answer looks rows up by their quest.
    for (int i = 0; i < std::min(Count(dQuests), Count(qData.quests)); ++i) dQuests[i]->Init(qData.quests[i], false);
    client().getPlayerQuestComplete.Bind(this, &DialogQuest::getPlayerQuestComplete);
    client().GetPlayerQuest();
    Start(ShowDailyQuests());
}

void DialogQuest::getPlayerQuestComplete(const std::vector<C_Quest>& claimable) {
    for (const C_Quest& quest : claimable) {
        // A quest already on show is marked complete. One that is not takes a row whose type is
        // still empty, and if there is none it gets no row but still reaches the menu's list.
        if (QuestButton* row = RowOf(quest.name)) {
            row->Complete();
        } else if (QuestButton* empty = RowOf("")) {
            empty->Init(quest, true);
        }
    }
    UIController::instance->SetQuests(claimable);
}

Sequence DialogQuest::ShowDailyQuests() {
    for (const auto& row : dQuests) {
        row->object().SetActive(true);
        // The rows appear one after another: the first at once, the fourth after about 0.3
        // seconds.
        co_await Seconds(kRowDelay);
    }
}

// Null if no row has this type. An empty string finds the first unused row.
QuestButton* DialogQuest::RowOf(const std::string& type) const {
    const auto* row = FindIf(dQuests, [&](const Ref<QuestButton>& candidate) { return candidate->Type == type; });
    return row ? row->get() : nullptr;
}

void DialogQuest::dailyQuest_Click(const std::string& questName) {
    // If the request is refused, the quest stays claimable in the row and in the menu.
    if (!client().OpenQuest(questName, QuestMessages::kClaimDailyQuest, "", "")) return;
    if (QuestButton* row = RowOf(questName)) row->Open();

    UIController& menu = *UIController::instance;
    // A list that the menu does not have yet is treated as empty.
    auto waiting = menu.Quests().value_or(std::vector<C_Quest>{});
    std::erase_if(waiting, [&](const C_Quest& quest) { return quest.name == questName; });
    menu.SetQuests(std::move(waiting));
}

void DialogQuest::ShowCoinChest(const C_CoinChest& chest) {
    chestType = chest.ChestType;
    chestBarDisplayerAnimator->SetBool("Full", chest.Coin >= chest.CoinRequire);
    chestBarDisplayerAnimator->SetBool("Initialed", true);
    coinChestBar->Max = static_cast<float>(chest.CoinRequire);
    // Sets the displayed value as well, so the bar jumps to the answer instead of easing towards
    // it.
    coinChestBar->Value = displayedValue = static_cast<float>(chest.Coin);

    // Chest types count from 1 and the icons from 0: type 3 shows icon 2, and a type outside the
    // icons hides them all.
    const int index = static_cast<int>(chestType) - 1;
    txtChestName->text = MessaageManager::GetChestName(index);
    for (int i = 0; i < Count(chestIcons); ++i) chestIcons[i]->SetActive(i == index);
}

void DialogQuest::UpdateChestCoinBar() {
    // Follows the wallet and not the chest's data, so the bar also moves when the coins of a gift
    // land.
    const auto coinValue = static_cast<float>(SharedInfo::resources.Coin.Get());
    if (displayedValue == coinValue) return;
    // Covers a tenth of the remaining distance each frame: from 100 towards 200 it goes to 110,
    // then 119. This alone would never quite arrive, so the next line jumps the last step of 1 or
    // less.
    displayedValue = Lerp(displayedValue, coinValue, kCoinBarEase);
    if (std::abs(displayedValue - coinValue) <= 1) displayedValue = coinValue;
    coinChestBar->Value = displayedValue;
    chestBarDisplayerAnimator->SetBool("Full", coinChestBar->Max <= displayedValue);
}

void DialogQuest::btnOpenChest_Click() {
    // The chest type is copied now, because a new answer may change chestType before the reveal.
    const auto opened = [dialog = Ref(this), displayer = chestDisplayer, type = chestType](
                            bool done, const std::optional<C_ChestDetail>& chest) {
        if (!done || !chest) return;
        RevealCoinChest(*displayer, type, *chest);
        // Asks again, since opening the chest changes the coins and may bring another chest.
        AskForQuests(dialog);
    };
    client().openCoinsChestComplete.Bind(chestDisplayer.get(), opened);
    client().OpenCoinsChest();
}

void DialogQuest::BtnDailyGifts_Click(int dailyGiftStep) {
    if (!client().OpenDailyGift()) return;
    // Steps count from 1, so step 3 is the button at index 2. The gift flies before the answer is
    // in, and the reward is kept so that the handler can tell whether a total has overtaken it.
    const std::optional<OwedReward> reward = btnDailyGifts.at(dailyGiftStep - 1)->CollectResources();
    const auto opened = [displayer = cardDisplayer, reward](const C_DailyGift& gift) {
        RevealAmmoGift(*displayer, gift);
        // Totals that came ahead of this answer were counted before the gift, and the answer itself has none.
        if (reward && reward->IsOvertaken()) client().GetPlayerDetails();
    };
    client().openDailyGiftComplete.Bind(cardDisplayer.get(), opened);

    UIController& menu = *UIController::instance;
    // The menu is moved on by hand, with the same wait that SetStep uses, so that its countdown
    // agrees with the one in this window.
    ++menu.dailyGiftStep;
    menu.dailyGiftResetTime = Time::Wall() + DailyGiftButton::kWait;
    menu.ShowAchivementNotifications();
    // Every gift is told, not just the next: the claimed one switches off and the following one
    // starts its wait of four hours. After the third gift the step is 4, which fits no button, so
    // none counts down.
    for (const auto& gift : btnDailyGifts) gift->SetStep(dailyGiftStep + 1);
}

void DialogQuest::_PlayChestReady_SFX() {
    PlayUiSound("itemShow");
}
