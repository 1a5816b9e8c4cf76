/*
 * Runs the scripted battles of the tutorial on top of the ordinary battle controller. The start of
 * a battle, clicks on the tutorial panel, a spent hand and the end of a battle all arrive here,
 * and the handlers ask TutorialManager which moment it is, do that moment's work and move the
 * story on. The moment is shared state that changes under way, so a method reads what it needs
 * from it before moving it. Results are composed here and passed to getGameResultComplete, while
 * one-shot flags keep lessons and the sign-up from showing twice.
 */
#include "battle/field/tank/tank_controller.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/battle_rules.h"
#include "battle/flow/hand/card_hand.h"
#include "battle/flow/hud/battle_music.h"
#include "battle/flow/hud/hud_hider.h"
#include "battle/flow/hud/players/player_panel.h"
#include "core/protocol/client.h"
#include "core/scene_names.h"
#include "core/sign_in/sign_up.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "net/battle_terms.h"
#include "tutorial/dialogs/dialogs.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pictures.h"

// The four battles of the tutorial. Their sub-steps are the rows of tutorial/step_table.cpp.

namespace {

constexpr float kSignUpDelay = 4;

bool IsAt(Moment moment) {
    return TutorialManager::IsAt(moment);
}

// Where leaving a battle early puts the tutorial, from which the menu offers the battle again.
Moment LeftEarly(int battle) {
    // Exit_Click asks this only during a scripted battle, so the default stands for the first one.
    switch (battle) {
        case step::MovementBattle: return moment::MovementBattleOver;
        case step::RageBattle: return moment::RageBattleOver;
        case step::LastBattle: return moment::AmmoShopOpens;
        default: return moment::SignUp;
    }
}

}  // namespace

bool InputManager::IsScriptedBattle() {
    const int now = TutorialManager::StepNumber();
    return now == step::FirstBattle || now == step::MovementBattle || now == step::RageBattle ||
           now == step::LastBattle;
}

// The battle waits for the dialog's OK: only then is the avatar stored, its picture put on the
// first health bar and the battle begun. The cast is unchecked, so the dialog shown under this
// name has to be a DialogTutorialSelectAvatar.
void InputManager::AskForAvatar() {
    const auto chosen = [this](Dialog& dialog) {
        tutorialSelectedAvatarId = static_cast<DialogTutorialSelectAvatar&>(dialog).selectedAvatarIndex;
        healthBarController1->AvatarImage->sprite = AvatarPicture(tutorialSelectedAvatarId);
        TutorialFisrtStartBattle();
    };
    dialogManager->Show("DialogTutorialSelectAvatar", {.OKAction = {this, chosen}});
}

void InputManager::TutorialFisrtStartBattle() {
    Start(StartBattleMusic(0));
    HandOverToTutorial();
    if (IsAt(moment::FirstBattleBegins)) TutorialManager::NextSubStep();
}

// The rage battle stops at the enemy's words and reaches TutorialContinueStartBattle later, when
// the panel is clicked at RageBattleBegins. The other battles go straight there.
void InputManager::TutorialStartBattle() {
    HandOverToTutorial();
    if (TutorialManager::StepNumber() == step::RageBattle) {
        TutorialManager::MoveTo(moment::RageEnemySpeaks);  // the enemy has a word first
    } else {
        TutorialContinueStartBattle();
    }
}

void InputManager::HandOverToTutorial() {
    cameraAnimator->Play("CameraStartFar");
    OpenDoors();
    if (TutorialManager::instance) TutorialManager::instance->Click.Bind(this, &InputManager::TutorialPanel_Click);
}

void InputManager::TutorialContinueStartBattle() {
    deckManager->Deselect();
    PlayEntrance();
    PresentPlayers();
}

// One click runs at most one branch, and a click at a moment not listed does nothing.
void InputManager::TutorialPanel_Click() {
    if (IsAt(moment::Entrance)) {
        PlayEntrance();
    } else if (IsAt(moment::FirstVictory)) {
        for (TankController* tank : Tanks()) tank->Explode();
        // The explosions get four seconds on screen before the sign-up is asked for.
        Invoke("FirstStep_Complete", kSignUpDelay, &InputManager::FirstStep_Complete);
    } else if (IsAt(moment::SignUp)) {
        DoLogin();
    } else if (IsAt(moment::Driving) || IsAt(moment::Fighting)) {
        SetTimerOn();
    } else if (IsAt(moment::RageBattleBegins)) {
        TutorialContinueStartBattle();
    } else if (IsAt(moment::RageLesson)) {
        // The flag is set before the dialog opens, so further clicks at this moment do not open a
        // second one.
        if (!std::exchange(rageTutorialDisplayed, true))
            Explain("DialogTutorialRage", {this, &InputManager::SetTimerOn});
    } else if (IsAt(moment::RageBattleWonSaid) || IsAt(moment::RageBattleOver)) {
        // Has to be read before MoveTo, after which the moment is RageBattleOver for a win and a
        // loss alike. Arriving here already at RageBattleOver therefore counts as a loss.
        const bool won = IsAt(moment::RageBattleWonSaid);
        if (won) client().NextTutorialStep(step::RageBattle);
        TutorialManager::MoveTo(moment::RageBattleOver);
        ApplyTutorialResult(won, ChestType::AmmoPack);
    }
}

void InputManager::DeckManager_Click() {
    if (IsAt(moment::CardLesson)) TutorialManager::NextSubStep();
}

// The first battle skips the driving. Its clock stands still, so the request has to repeat by itself.
void InputManager::IntroduceAiming() {
    PauseForLesson();
    deckManager->ArrnageDeck(0);
    dialogManager->Show("DialogTutorialAiming");
    dialogManager->disableBackPanelClick = true;
    InvokeRepeating("AIRequestTargetMode", terms::kRepeatSeconds, terms::kRepeatSeconds,
                    &InputManager::AIRequestTargetMode);
}

void InputManager::PauseForLesson() {
    TutorialManager::NextSubStep();
    runTimer = false;
}

// The dialog's OK button is the only way out of it.
void InputManager::Explain(std::string_view dialogName, Callback<> understood) {
    ShowDialog<DialogTutorialRecoverAmmo>(dialogName, {.OKAction = {this, understood}}).Initial();
}

// Tells whether the turn has to wait for the player to read why a used card comes back.
bool InputManager::ExplainCardRecovery() {
    if (TutorialManager::StepNumber() != step::MovementBattle || recoverAmmoTutorialDiasplayed) return false;
    if (player->recoveredAmmoCount > 0 || deckManager->HasAmmo()) return false;

    runTimer = false;
    // Asked again while the dialog is open, the method still answers true but opens nothing more.
    // OK sets the other flag, so from then on the first test answers false and the turn goes on.
    if (std::exchange(recoverAmmoTutorialDiasplayedDialog, true)) return true;
    Explain("DialogTutorialRecoverAmmo", {this, [this] { runTimer = recoverAmmoTutorialDiasplayed = true; }});
    return true;
}

void InputManager::EndScriptedBattle() {
    const int battle = TutorialManager::StepNumber();
    StopClock();
    if (IsAt(moment::FirstShot)) TutorialManager::NextSubStep();
    // At other moments stopping the clock is all that happens and no result is given. The last
    // battle gets its result at whatever moment it ends.
    if (!IsAt(moment::Fighting) && !IsAt(moment::RageLesson) && battle != step::LastBattle) return;

    ExplodeDestroyedTanks();
    btnLeave->SetActive(false);
    const bool won = IsDestroyed(Opponent().healthPercent);
    // Only a win reports the step, under the number read at the top, before the moments moved.
    if (won) client().NextTutorialStep(battle);
    TutorialManager::loseInLastTutorialBattle = !won;

    // The rage battle's result waits for the enemy's parting words.
    if (battle == step::RageBattle)
        return TutorialManager::MoveTo(won ? moment::RageBattleWon : moment::RageBattleLost);
    if (battle == step::MovementBattle && won) TutorialManager::NextSubStep();
    ApplyTutorialResult(won, battle == step::MovementBattle ? ChestType::LogisticsPack : ChestType::WarPack);
}

// A win carries three cups and the chest. A loss names team 2 the winner and leaves the chest
// argument unused.
void InputManager::ApplyTutorialResult(bool won, ChestType chest) {
    getGameResultComplete(
        won ? C_GameResult{.WinnerTeam = 1, .Cup = 3, .ChestType = chest} : C_GameResult{.WinnerTeam = 2}, {});
}

void InputManager::Exit_Click() {
    if (IsScriptedBattle()) {
        TutorialManager::loseInLastTutorialBattle = true;  // so that the menu offers this battle again
        TutorialManager::MoveTo(LeftEarly(TutorialManager::StepNumber()));
    }
    Scenes::Load(SceneName::MainMenu);
}

void InputManager::Tutorial10HideCanvases() {
    if (const Object* music = World::Find("Music")) music->Require<BattleMusicController>().PlayVictory();
    topCanvas->HideAll();
}

void InputManager::FirstStep_Complete() {
    if (std::exchange(fscShow, true)) return;
    AskToSignUp(tutorialSelectedAvatarId, {this, TutorialManager::NextSubStep});
}
