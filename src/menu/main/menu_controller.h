/*
 * Holds the main menu's state and its links to the widgets. BuildMainMenuScene fills public Ref
 * fields while it builds the scene; ListenToServer binds the server's answers to private handlers
 * and starts polls, and those handlers use the fields, so the scene has to be built first. What
 * arrives is kept partly here and partly in SharedInfo, after which the badges and buttons are
 * refreshed from it. The private methods are grouped by the source file that defines them.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/state/player_record.h"
#include "engine/scene/object.h"
#include "progression/quests/quest_records.h"

class Animator;
class Building;
class Button;
class CardDisplayer;
class ChestSlot;
class Clock;
class CoinMotion;
class Image;
class Label;
class LevelUpController;
class ShopChestDisplayer;
class SkinDisplayer;
class TankChanger;
class TutorialGiftController;
class UpdateTime;
struct C_ArenaBundle;
struct C_OccasionPack;
struct C_ShopDetail;
struct PlayerPass;
struct TutorialGift;

// A marker on a button, with the number of things that wait behind it.
struct CountBadge {
    // AddBadge hands this over already hidden, so a new badge stays out of sight until something
    // shows it.
    Ref<Object> root;
    Ref<Label> text;

    void Show(int count) const;
};

// Runs the main menu: it keeps the picture of the player fresh from the server, leads each button to its screen, and
// makes the menu's moves in the tutorial. It goes on working while another page of the scene is shown.
class UIController final : public Component {
public:
    static inline Ref<UIController> instance;
    static inline std::vector<C_Inbox> Inbox;

    void StopAllDialogs();

    // Whoever changes what a badge counts calls its refresher.
    void ShowBundleNotifications();
    void ShowMessagesNotification();
    void ShowAchivementNotifications();
    void ShowReferralFriendNotifications();

    // The reference leads to the live list, which changes when the next quest answer goes through
    // SetAchivements; copy whatever must outlast that.
    const std::vector<C_AchivementRewardClaimed>& Achivements() const { return _achivemetns; }
    void SetAchivements(std::vector<C_AchivementRewardClaimed> achievements);
    // No value means that no quests have been set yet, which is not the same as a list that was
    // set and is empty. Check it before reading the list.
    const std::optional<std::vector<C_Quest>>& Quests() const { return _quests; }
    void SetQuests(std::vector<C_Quest> quests);

    // Counts the trophy text from one number to the other, on the trophy text.
    Sequence ShowNewTrophy(int lastTrophy, int newTrophy);

    void GetTutorialGift(int stepId, bool collect);
    void GotoStep80();
    void ChestDisplayer_Close();

    // Stays at -1 until getQuestComplete writes it together with dailyGiftResetTime. The menu asks
    // for that answer once the tutorial has reached step::Finished, so a reader has to cope with
    // -1 before then.
    int dailyGiftStep = -1;
    DateTime dailyGiftResetTime;
    bool inputEnabled = true;
    // Has no value at first, so test it before use.
    std::optional<C_PlayerInfo> playerInfo;

    Ref<Button> BattleButton, ShopButton, btnOccPack, btnPass, btnQuests, btnClan, btnTrain, btnMenu;
    Ref<Button> btnProfile, btnReferralFriends, btnLeaderboard, btnArena;
    Ref<LevelUpController> TankShop, MetalCollector, IronMill, CoffeeShop;
    Ref<UpdateTime> tankShopUpdateTime, metalMineUpdateTime;
    // Must be set before AddArena runs, because the trophy coins are attached to this object.
    Ref<TankChanger> TankDisplayer;
    Ref<ChestSlot> chestSlot;
    Ref<ShopChestDisplayer> chestDisplayer;
    Ref<CardDisplayer> cardDisplayer;
    Ref<SkinDisplayer> skinDisplayer;
    Ref<TutorialGiftController> gemGift, metalGift;

    Ref<Label> txtDisplayName, txtTrophy, txtTutorial;
    Ref<Image> trophyProgressBar, imgCup, imgArena;
    Ref<CoinMotion> trophyCoinMotion;

    Ref<Object> ShopNotification;
    // These three carry a number. The shop's sign above is a bare object because its text is a
    // fixed exclamation mark.
    CountBadge ReferralFriendNotification, AchivementNotification, MessagesNotification;
    Ref<Animator> shopButtonAnimator;
    // The object of btnOccPack itself, so switching it off takes the whole shortcut away,
    // countdown included.
    Ref<Object> objOccPack;
    Ref<Clock> clkOccPack;
    Ref<Object> ribbon;
    // A recipe and not an object: the music is added when the template is run on a root.
    Template Music1Prefab;

private:
    // menu_controller.cpp
    void Setup() override;
    void Launch() override;
    void FrameStep() override;
    void ResumeTutorial();
    void InitialMenuData();
    void ShowArena(int picture);
    void ShowSelectedTank();
    bool IsCovered() const;
    void GoBack();

    // menu_polling.cpp
    void ListenToServer();
    // Starts a second, faster timer on every call; see the two intervals in menu_polling.cpp.
    void CallDataFromServer();
    void PollPass();
    void PollTanks();
    void PollReferralFriends();
    void PollBundles();
    static bool OccasionPackIsOpen(DateTime end);
    void ShowOccasionPackShortcut();
    // Also called directly with the cached shop when that has not expired, so it must not assume
    // that a request was under way.
    void getShopComplete(const C_ShopDetail& shop);
    void getPlayerPassComplete(const PlayerPass& pass);
    void getBundlesComplete(const std::vector<C_ArenaBundle>& arenaBundles,
                            const std::vector<C_ArenaBundle>& specialBundles,
                            const std::optional<std::vector<C_OccasionPack>>& occasionPacks);
    void getPlayerQuestComplete(const std::vector<C_Quest>& quests);
    // Answers GetQuests, while getPlayerQuestComplete above answers GetPlayerQuest. The first to
    // arrive is the player's own quest list, and its handler sends the request for this one.
    void getQuestComplete(const C_GetQuestCompleteData& qData, const C_GetAchivementsData& aData);
    void WaitForServerUpdate();

    // player_details.cpp
    void getPlayerDetailsComplete(C_PlayerInfo record);
    void FollowTutorialStep(int recordedStep);
    void ShowPlayer(const C_PlayerInfo& record);
    void ShowProgress(const C_PlayerInfo& record);
    void ShowTrophiesOrTutorial(bool trophies);
    void FollowArena(const C_PlayerInfo& record);

    // menu_buttons.cpp
    void WireButtons();
    void BattleButton_Click();
    void ShopButton_Click();
    void OccasionPack_Click();
    void BtnPas_Click();
    void btnQuests_Click();
    void btnClan_Click();
    void btnMenu_Click();
    void OpenProfile(bool showReferralFriends);
    void btnTrain_Click();
    void tankDisplayer_Click();
    void tankShop_OnClick();
    void CoffeeShop_OnCLick();

    // menu_badges.cpp
    int UnclaimedAchievements() const;
    void ShowUpdatesWindow(int tutorialStep);
    void Celebrate();
    Sequence AnimateBattlePassStars(int stars);

    // menu_collection.cpp
    void MetalCollector_OnCLick();
    void IronMill_OnClick();
    void MetalMine_Collect();
    void CollectOrDescribe(int number, Building& building, LevelUpController& view, const char* dialog);
    void Collect(int number, Building& building, LevelUpController& view);
    // Bound to the socket's requestMetalCollectComplete, which is spelled differently; search for
    // both names.
    void requestMetalColectComplete(int collectorNumber, int total);
    void RemindWhenFull(const Building& building);

    // menu_tutorial.cpp
    void ReportStep(int completedStep, float delay = 0);
    void NextTutorialStepComplete(int newTutorialStep);
    void BuildGarage();
    void BuildOrEmptyCollector();
    void TutorialManager_Click();
    void ShowTutorialProgress();
    Sequence DisableTutorial();
    void ShowLastTutorialStep();
    void GiveCompletionGift();
    Sequence ShowTutorialCompleteChest(TutorialGift gift);

    std::vector<C_AchivementRewardClaimed> _achivemetns;
    // Kept optional so that "not loaded" and "no quests" can be told apart.
    std::optional<std::vector<C_Quest>> _quests;
    int lastArena = 1;
    int currentTutorialStep = -1;
    bool _updatesWindowHasDisplayed = false;
    bool completionShown_ = false;
    bool wasOnMainPage_ = true;
};
