/*
 * Declares the quests window as a set of references that `BuildDialogQuest` fills in, with private
 * handlers behind them. Each daily quest, daily gift and achievement list is a component of its
 * own, and the window holds references to them. The coin chest is shown through one animator,
 * whose two named states are picked by the bools "Initialed" and "Full".
 */
#pragma once

#include <array>

#include "progression/quests/quest_records.h"
#include "ui/dialogs/dialog.h"

class AchivementsPanel;
class CardDisplayer;
class DailyGiftButton;
class QuestButton;
class ShopChestDisplayer;
class TabButton;
class UpgradeBar;

// The quests window. One tab has the day's two quests, the chest that their coins fill and the three daily gifts; the
// other has the achievements.
class DialogQuest final : public Dialog {
public:
    // The states of the coin chest's animator.
    static constexpr const char* kShowButton = "QuestChestBarShowButton";
    static constexpr const char* kShowBar = "QuestChestBarShowBar";

    // Called by an event at time 0 of the `kShowButton` state, so the sound goes with the chest
    // becoming ready.
    void _PlayChestReady_SFX();

    // From the menu.
    int completedAchivementsCount = 0;
    Ref<ShopChestDisplayer> chestDisplayer;
    Ref<CardDisplayer> cardDisplayer;

    Ref<TabButton> tabDailyQuests, tabAchivements;
    Ref<Object> panelDailyQuests, panelAchivements;
    Ref<Object> AchivementNotification;
    Ref<Label> AchivementNotificationText;
    Ref<AchivementsPanel> achivementsPanel;

    std::array<Ref<QuestButton>, 2> dQuests;
    Ref<Label> txtQuestEndTime;
    // Index 0 holds the gift whose `Id` is 1, so step 3 is found at index 2.
    std::array<Ref<DailyGiftButton>, 3> btnDailyGifts;
    Ref<Animator> dailyGiftsPanelAnimator;

    Ref<Label> txtChestName;
    Ref<Animator> chestBarDisplayerAnimator;
    Ref<Button> btnOpenChest;
    // The layout appends one hidden picture for each value up to `MissionPack`, so type 3 sits at
    // index 2.
    std::vector<Ref<Object>> chestIcons;  // from `ChestType` 1
    Ref<UpgradeBar> coinChestBar;

private:
    void Launch() override;
    void FrameStep() override;
    void tabAchivements_Click();
    void ShowTab(bool daily);

    static void AskForQuests(Ref<DialogQuest> dialog);
    void getQuestsComplete(const C_GetQuestCompleteData& qData, const C_GetAchivementsData& aData);
    void getPlayerQuestComplete(const std::vector<C_Quest>& claimable);
    Sequence ShowDailyQuests();
    QuestButton* RowOf(const std::string& type) const;
    void dailyQuest_Click(const std::string& questName);

    void ShowCoinChest(const C_CoinChest& chest);
    void UpdateChestCoinBar();
    void btnOpenChest_Click();
    void BtnDailyGifts_Click(int dailyGiftStep);

    ChestType chestType = ChestType::NONE;
    DateTime questEndTime;
    bool loaded = false;
    float displayedValue = 0;
};
