/*
 * Takes a player record from the server and spreads it over the shared state and the menu's
 * widgets. A record that passes the check for staleness is first adjusted by the tutorial script
 * or by the unlocked building levels, and only then shown. The tutorial step is brought in line
 * before the progress bar is drawn, because the bar shows either tutorial steps or trophies
 * depending on it. The arena comes last within the guarded part. Values kept on the device, such
 * as the highest arena and the prompts already shown, stop dialogs from coming back with later
 * records.
 */
#include "core/protocol/client.h"
#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "garage/deck/tutorial_decks.h"
#include "menu/bars/counter_bar.h"
#include "menu/bars/resource_bar.h"
#include "menu/home/building_view.h"
#include "menu/main/menu_controller.h"
#include "menu/main/menu_rules.h"
#include "platform/services.h"
#include "shop/chests/chest_slots.h"
#include "shop/market.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/rewards/credits.h"

namespace {

constexpr int kSpecialChest = 1;
constexpr int kWinsBeforeContactPrompt = 3;

// The collection time is set to now because waitingMetal is the amount at this moment; whatever is
// produced later counts from here. The level is stored before the capacity is asked for.
void FillBuilding(Building& building, LevelUpController& view, int level, int waitingMetal) {
    building.Level = level;
    building.CollectorValue = waitingMetal;
    building.lastCollectedTime = Time::Wall();
    view.SetLevel(level);
    view.SetCollector(waitingMetal, building.CollectorCapacity());
}

void RateTheGame() {
    StoreManager::ShowMarket_Rate();
    // Written only when the player agrees. Someone who declines after the first win is asked again
    // at the tenth and the fiftieth.
    platform::Device().settings.SetInt(PlayerPrefKeys::HaveRateBefore, 1);
}

// A player who has just won is the one to ask.
void AskForFeedback(int wins, bool trophiesRose) {
    platform::Settings& stored = platform::Device().settings;
    if (trophiesRose && (wins == 1 || wins == 10 || wins == 50) && !stored.HasKey(PlayerPrefKeys::HaveRateBefore)) {
        ShowDialog("DialogRateCafeBazaar", {.OKAction = DialogAction::Unowned(RateTheGame)});
    }
    // Unlike the rating, this is marked as done as soon as it is shown, and it does not need a
    // rise in trophies. Three wins never coincide with 1, 10 or 50, so one call opens at most one
    // dialog.
    if (wins == kWinsBeforeContactPrompt && !stored.HasKey(PlayerPrefKeys::DialogContactUsDisplayed)) {
        ShowDialog("DialogContactUs");
        stored.SetInt(PlayerPrefKeys::DialogContactUsDisplayed, 1);
    }
}

}  // namespace

void UIController::getPlayerDetailsComplete(C_PlayerInfo record) {
    // A record that is older than the report on its way would throw the player back. The request repeats.
    if (record.TutorialStep == currentTutorialStep && IsInvoking("RequestNextTutorialStep")) return;
    // Has to come after the check above: a dropped record must leave the repeating request alive
    // to fetch a newer one.
    CancelInvoke("CallGetPlayerDetails");
    SharedInfo::cache.InstagramGiftRecieved = record.InstagramGiftRecieved;
    SharedInfo::playerClan.name = record.ClanName;
    SharedInfo::playerClan.id = record.ClanId;
    SharedInfo::playerClan.flag = record.ClanFlag;
    Resource::SetMetalPerGem(record.MetalPerGem);
    NoteServerTotals();
    SharedInfo::resources.Coin = record.coin;
    btnPass->object().SetActive(record.TutorialStep >= step::Completion);

    // The record is changed in place, so this must precede ShowPlayer, which copies wallet and
    // buildings from it. Outside the script the building levels are worked out from the player's
    // level, replacing those in the record.
    if (!ApplyTutorialScript(record)) {
        record.MetalCollectorLevel = SharedInfo::menuData.MetalCollector.UnlockedLevel(record.Level);
        record.IronMillLevel = SharedInfo::menuData.IronMill.UnlockedLevel(record.Level);
    }
    // Catches a player whose record already stands at the last step although this menu has not
    // shown its dialog, for instance after the game was closed there. Setting the step here means
    // that FollowTutorialStep finds it equal to the record's.
    if (record.TutorialStep == step::Completion && TutorialManager::SubStepNumber() == 0 && !completionShown_) {
        ShowLastTutorialStep();
        TutorialManager::SetStep(step::Completion, 0);
    }
    platform::Device().analytics.ProgressionEvent(platform::ProgressionStatus::Start, "tutorial", record.TutorialStep);

    Log::Guard("player details", [&] {
        // The order matters. ShowProgress reads the step that FollowTutorialStep settles, and
        // RemindWhenFull needs the building that ShowPlayer fills.
        FollowTutorialStep(record.TutorialStep);
        ShowPlayer(record);
        ShowProgress(record);
        playerInfo = record;
        RemindWhenFull(SharedInfo::menuData.MetalCollector);
        FollowArena(record);
    });

    Inbox = record.Inbox;
    SharedInfo::playerInfo.Gmail = Lower(Trim(record.Gmail));
    if (record.TutorialStep > step::Completion) ShowMessagesNotification();
    ShowUpdatesWindow(record.TutorialStep);
    if (!_quests) client().GetPlayerQuest();
    MetalCollector->SetBoostTime(record.boostMetalCollectorEndTime);
    IronMill->SetBoostTime(record.boostMetalCollectorEndTime);
    chestSlot->Initial(record.chestSlot, *chestDisplayer);
}

void UIController::FollowTutorialStep(int recordedStep) {
    const int at = TutorialManager::StepNumber();
    // The flag for a lost battle is tested last, so it is cleared only when the step has a
    // scripted battle and agrees with the record. The player is then put back at that battle's
    // button to try again.
    if (HasScriptedBattle(at) && at == recordedStep &&
        std::exchange(TutorialManager::loseInLastTutorialBattle, false)) {
        TutorialManager::SetStep(at == step::MovementBattle ? moment::MovementBattleButton
                                 : at == step::RageBattle   ? moment::RageBattleButton
                                                            : moment::LastBattleButton);
    }
    if (at != recordedStep) TutorialManager::SetStep(recordedStep, 0);

    // The step is read afresh because SetStep may just have changed it; the local copy would still
    // hold the old one.
    if (TutorialManager::StepNumber() == step::Finished) {
        TutorialManager::SetSubStepNumber(0);
        TutorialManager::Disable();
    }
}

void UIController::ShowPlayer(const C_PlayerInfo& record) {
    SharedInfo::selectWeapons.SpecialChest = record.SelectedChestType == kSpecialChest;
    MenuData& base = SharedInfo::menuData;
    base.Trophy = record.Trophy;
    FillBuilding(base.MetalCollector, *MetalCollector, record.MetalCollectorLevel, record.CollectedMetal1);
    FillBuilding(base.IronMill, *IronMill, record.IronMillLevel, record.CollectedMetal2);
    // While the garage is still to be built it shows as level 0. NextTutorialStepComplete raises
    // it to 1 once that step has been reported.
    TankShop->SetLevel(record.TutorialStep == step::BuildGarage ? 0 : 1);

    Resource& wallet = SharedInfo::resources;
    wallet.SetMetal(ToInt(record.Metal));
    wallet.Gem = record.Gem;
    wallet.XP = record.Exp;
    ResourceBarController::instance->barMetal->Max = Building::Capacity();

    // ShowSelectedTank takes no arguments, so the tank's id, level and skin are put in the profile
    // before it is called.
    ProfileData& profile = SharedInfo::profileData;
    profile.SelectedTankId = record.TankModel;
    profile.SelectedTankLevel = record.TankLevel;
    profile.SelectedTankSkin = record.TankSkin;
    profile.AvatarId = record.Avatar;
    profile.XP = record.Exp;
    ShowSelectedTank();
    txtDisplayName->text = record.DisplayName;

    platform::Device().settings.SetString(PlayerPrefKeys::MenuDisplayName, record.DisplayName);
    platform::Device().settings.SetInt(PlayerPrefKeys::MenuGoldStorageMax, Building::Capacity());
}

void UIController::ShowProgress(const C_PlayerInfo& record) {
    const bool finished = TutorialManager::StepNumber() >= step::Finished;
    ShowTrophiesOrTutorial(finished);
    if (!finished) return ShowTutorialProgress();

    trophyProgressBar->fillAmount = ArenaProgress(SharedInfo::cache.arenas, record.Arena, record.Trophy);
    // Storing the new count at once makes each change count up a single time. Going from 120 to
    // 150 starts the count and may ask for feedback; the next record with 150 only writes the
    // text.
    const int shown = std::exchange(SharedInfo::menuData.LastTrophy, record.Trophy);
    if (shown == record.Trophy) {
        txtTrophy->text = std::to_string(shown);
        return;
    }
    Start(ShowNewTrophy(shown, record.Trophy));
    AskForFeedback(record.WinsCount, shown < record.Trophy);
}

void UIController::ShowTrophiesOrTutorial(bool trophies) {
    txtTutorial->object().SetActive(!trophies);
    txtTrophy->object().SetActive(trophies);
    imgCup->object().SetActive(trophies);
}

void UIController::FollowArena(const C_PlayerInfo& record) {
    platform::Settings& stored = platform::Device().settings;
    // Arena 0 is treated as the first arena for the profile and the stored value. ShowArena still
    // gets 0 until the step is past Completion.
    const int arena = record.Arena == 0 ? 1 : record.Arena;
    SharedInfo::profileData.Arena = arena;
    stored.SetInt(PlayerPrefKeys::LastArena, arena);
    PollBundles();
    ShowArena(record.TutorialStep > step::Completion ? arena : 0);
    if (arena == lastArena) return ShowBundleNotifications();

    SharedInfo::cache.ShopDetails.reset();  // its offers were the old arena's
    // Only a new highest arena is announced, and arena 1 never is. With 3 stored, reaching 4
    // stores 4 and opens the dialog; dropping to 3 and climbing back to 4 does not.
    if (arena <= std::max(stored.GetInt(PlayerPrefKeys::MaxArena), 1)) return;
    stored.SetInt(PlayerPrefKeys::MaxArena, arena);
    SharedInfo::profileData.NewArena = true;
    DialogManager::instance->Show("DialogArena");
}
