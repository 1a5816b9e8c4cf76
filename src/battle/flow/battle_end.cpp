/*
 * Carries a battle from its decision to the result screen, or out to the menu on surrender. During
 * the End phase `RequestResult` repeats until `getGameResultComplete` has an answer, which
 * corrects the tanks' health, shows the stars and starts `VictoryOrDefeat`. That sequence may
 * first play the reward card, which waits for two taps, and then shows the result. Since requests
 * repeat, answers may too, so `showStarCalled`, `lootedItemsdisplayed` and `resultRecieved` are
 * set once and keep their steps from running again.
 */
#include <algorithm>

#include "battle/field/tank/tank_controller.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/battle_rules.h"
#include "battle/flow/hud/hud_hider.h"
#include "battle/flow/hud/players/player_panel.h"
#include "battle/flow/result/result_screen.h"
#include "battle/flow/result/reward_card.h"
#include "core/protocol/client.h"
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "msg/battle_flow.h"
#include "net/battle_terms.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/door/door_overlay.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/text.h"

namespace {

constexpr int kAllStars = 3;
constexpr Vec2 kRewardLift{0, 27};
constexpr float kCardFlipSeconds = 0.12f;

void ShowStars(HealthBarController& panel, int stars, bool playSound) {
    // With 0 stars the panel is left untouched. 2 stars pass true, true, false.
    if (stars > 0) panel.ShowStar(true, stars >= 2, stars >= 3, playSound);
}

}  // namespace

bool InputManager::IsDecided() const {
    return IsDestroyed(player->healthPercent) || IsDestroyed(Opponent().healthPercent);
}

void InputManager::Check50PercentStar() {
    // Stars are earned by the damage done to the other side, so each tank's health decides the
    // stars on the opposite panel. Only the player's own stars make a sound.
    ShowStars(OpponentPanel(), RunningStars(player->healthPercent), false);
    ShowStars(PanelOfTeam(player->Team), RunningStars(Opponent().healthPercent), true);
}

void InputManager::ShowStarsInEnd() {
    // Reached from more than one place in `getGameResultComplete`; the exchange lets the first
    // call through and turns the later ones away.
    if (std::exchange(showStarCalled, true)) return;
    if (IsScriptedBattle()) {
        EndScriptedBattle();
    } else {
        // `RequestResult` goes on asking only in this phase and cancels itself in any other.
        _gameStatus = GameStatus::End;
    }
    ShowStars(PanelOfTeam(player->Team), FinalStars(Opponent().healthPercent, false), true);
    ShowStars(OpponentPanel(), FinalStars(player->healthPercent, true), false);
}

void InputManager::ExplodeDestroyedTanks() {
    for (TankController* tank : Tanks()) {
        if (IsDestroyed(tank->healthPercent)) tank->Explode();
    }
}

// Asked once a second until the result is in; every attempt counts, whether or not it went out.
void InputManager::CheckResult() {
    // A repeat that is already running is left alone, or each call would start its wait afresh.
    if (resultRecieved || IsInvoking(kResultRequest)) return;
    // Keeps the interval even across a restart of the repeat: at one second, an attempt 0.4
    // seconds ago leaves a wait of 0.6, and one 3 seconds ago leaves none.
    const float wait = std::max(0.f, lastGetResultTime + terms::kRepeatSeconds - Time::Now());
    InvokeRepeating(kResultRequest, wait, terms::kRepeatSeconds, &InputManager::RequestResult);
}

void InputManager::RequestResult() {
    if (resultRecieved || _gameStatus != GameStatus::End) return CancelInvoke(kResultRequest);
    lastGetResultTime = Time::Now();
    // In a bot battle this device has played both tanks, so it reports the end itself; otherwise
    // it asks the server for the result.
    AIMode ? ReportBotBattleEnd() : client().RequestGameResult();
}

void InputManager::getGameResultComplete(const C_GameResult& result, const std::vector<RecoveredAmmo>& cards) {
    HandOutCards(cards);
    // Comes before the stars and explosions, which read `healthPercent`. A result without
    // percentages leaves the tanks as they are, and an unknown player is skipped. For a maximum of
    // 800, 25 percent sets the health to 200.
    for (const auto& [playerId, percent] : result.HealthPercents.value_or(std::vector<ResultHealthPercent>{})) {
        TankController* tank = TankOf(playerId);
        if (!tank) continue;
        tank->SetHealth(tank->MaxHealth * percent / 100);
        tank->healthPercent = percent;
    }
    NoteResult(result);
    CancelInvoke("SendStartBattleRequestToServer");
    CancelInvoke("SendAIRequestNextTurn");
    // Bot battles after the tutorial pass this by; of these, only a defeat with fewer than all
    // stars reaches `ShowStarsInEnd` further down.
    if (!AIMode || !TutorialManager::IsOver()) ShowStarsInEnd();
    // `resultRecieved` still tells here whether an earlier answer came, which is why it is set
    // only at the end. A repeated answer does not open the doors again.
    if (DoorCanvaseController::instance && !resultRecieved) OpenDoors();
    ExplodeDestroyedTanks();

    const bool isDraw = result.WinnerTeam == 0;
    const bool isWin = result.WinnerTeam == player->Team;
    Start(VictoryOrDefeat(result.Cup, isWin, result, isDraw));
    if (!isWin && !isDraw) {
        result.Cup == kAllStars ? ShowStars(PanelOfTeam(player->Team), kAllStars, true) : ShowStarsInEnd();
    }
    resultRecieved = true;
}

// Sends analytics events only and changes nothing in the battle. A result for another game is
// noted, with an empty id in the result named before an empty one on this side. The outcome
// follows the sign of the trophies, not the winning team, and is noted just for bot battles after
// the tutorial.
void InputManager::NoteResult(const C_GameResult& result) const {
    const BattleDatas& battle = SharedInfo::battleData;
    if (result.gameId != battle.gameId) {
        const char* fault = result.gameId.empty() ? "resEmpty" : battle.gameId.empty() ? "gameIdEmpty" : "notequal";
        Note(fmt::format("ResultError:{}:{}", AIMode ? "AI" : "Real", fault));
    }
    if (!AIMode || !TutorialManager::IsOver()) return;
    const char* outcome = result.Trophy > 0 ? "Win" : result.Trophy < 0 ? "Lose" : "Equal";
    Note(fmt::format("AIBattleResult:{}", outcome));
    Note(fmt::format("AIBattleResult:Arena{}:{}", battle.BackgroundId, outcome));
}

// The result is taken by value because the sequence outlives the call that starts it; a reference
// would dangle after the first wait.
Sequence InputManager::VictoryOrDefeat(int medals, bool isWinner, C_GameResult result, bool isEquals) {
    // Set before any wait, so a second answer that arrives while the card is on show cannot start
    // a second presentation.
    if (std::exchange(lootedItemsdisplayed, true)) co_return;
    WINNER = isWinner;
    DRAW = isEquals;
    StopClock();
    co_await Seconds(1);

    // `PresentMetalReward` clears the HUD in its own steps, so the other branch has to do it here.
    if (medals == kAllStars && result.MetalReward >= 1) {
        co_await PresentMetalReward(result.MetalReward);
    } else {
        topCanvas->HideAll();
    }
    Invoke("DisableTopCanvas", 1, &InputManager::DisableTopCanvas);
    battleResultController->ShowResult(result);
    SetGameStatus(GameStatus::ShowResult);
}

// By now the result screen covers everything.
void InputManager::DisableTopCanvas() {
    topCanvas->object().SetActive(false);
    field.camera->Require<Camera>().HideWorld();
}

// The wreck gives up a card: one tap brings it forward, the next takes it home. The hand and the fire button go at
// once, so that nothing looks as if it still took a tap, and the card cannot fall behind them.
Sequence InputManager::PresentMetalReward(int metal) {
    topCanvas->HideControls();
    Opponent().Explode();
    // Half the map's width, and half the height the view has at the canvas's proportions: on a
    // canvas twice as wide as high, a map of 1360 gives (680, 340).
    const Vec2 middle{static_cast<float>(TerrainManager::mapWidth / 2),
                      TerrainManager::mapWidth * kCanvasSize.y / kCanvasSize.x * 0.5f};
    const Ref card = &Instantiate<BattleReward>(battleRewardPrefab, Opponent().Position() + kRewardLift);
    card->Initialize(-1, metal, AmmoType::None, middle, player->Position());
    // Between 1.05 and 1.3 seconds; taps during this time are ignored, because `TapPrompt_Click`
    // counts them only while `WaitForTap` runs.
    co_await Seconds(Random::Range(0.05f, 0.3f) + 1);

    co_await WaitForTap();
    topCanvas->HideAll();
    card->Click();
    PlayUiSound("cardFlip");
    co_await Seconds(kCardFlipSeconds);

    co_await WaitForTap();
    card->Hide();
    PlayUiSound("cardFlip");
    co_await Seconds(kCardFlipSeconds + 2);
}

// The prompt lies over the whole screen and takes the tap wherever it lands.
Sequence InputManager::WaitForTap() {
    metalRewardEnabled = true;
    // Cleared for each wait, or the tap that brought the card forward would also send it home.
    metalRewardDisplayed = false;
    tapPrompt->SetActive(true);
    while (!metalRewardDisplayed) co_await NextFrame();
    metalRewardEnabled = false;
    tapPrompt->SetActive(false);
}

void InputManager::TapPrompt_Click() {
    if (metalRewardEnabled) metalRewardDisplayed = true;
}

// Once the battle is decided there is nothing to give up, and the question would call a win a defeat.
void InputManager::Surrender() {
    // The Escape key leads here as well, so the phase and the tutorial are checked here and not
    // only by a button. Nothing is given up until the dialog calls `ExitBattle`.
    if (!TutorialManager::IsOver() || _gameStatus >= GameStatus::End) return;
    dialogManager->Show("DialogSurrender",
                        {Text(msg::SurrenderTitle), Text(msg::SurrenderQuestion), {this, &InputManager::ExitBattle}});
}

// The turn's answers fall silent at once: the menu comes only in the next frame, and nothing may move the battle on.
void InputManager::ExitBattle() {
    auto& server = client();
    // The loop holds the callbacks that share one type; those with other signatures are cleared
    // singly below. A new answer that can move the battle on belongs in one of the two groups.
    for (auto* answer : {&server.startBattle, &server.requestTargetModeComplete, &server.requestFireModeComplete})
        answer->Clear();
    server.getTankPositionFromServer.Clear();
    server.getTankTargetFromServer.Clear();
    server.getLastPosition.Clear();
    server.getLastTarget.Clear();
    server.getLastHealth.Clear();
    server.requestNextTurnComplete.Clear();
    server.GameMode.Clear();
    server.DoLogin.Clear();

    // For a bot battle the server is also told both tanks' health, which this device keeps.
    AIMode ? server.LeftBattle(ToInt(player->health()), ToInt(Opponent().health())) : server.LeftBattle();
    Note("Battle:LeftBattle");
    Scenes::Load(SceneName::MainMenu);
}
