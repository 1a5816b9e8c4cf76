#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/field/battlefield.h"
#include "battle/flow/battle_records.h"
#include "engine/core/callback.h"
#include "engine/scene/object.h"

class Animator;
class AudioSource;
class BattleCanvasController;
class BattleDeckManager;
class BattleObjectController;
class BattleResultController;
class BattleTouchController;
class DialogManager;
class GameModeDisplayer;
class HealthBarController;
class Label;
class MoveJoystick;
class PhaseClock;
class PlayerAim;
class RestoreCardDamage;
class StartBattleCanvas1vs1;
class TankController;
struct BattleObjectStatus;

enum class BattleType { Battle, ClanBattle2v2, ClanBattle3v3 };

// Runs a battle. It builds the field and the tanks from `SharedInfo::battleData`, then leads both sides through the
// turns: drive, aim, watch the shots. Against another player each phase ends with a report that is repeated until the
// server answers; against the bot this device plays both tanks and the server only referees.
//
// Its methods are spread over files by topic, named below.
class InputManager final : public Component {
public:
    static inline Ref<InputManager> instance;

    // battle_setup.cpp
    void startBattle();

    // turn_phases.cpp
    GameStatus gameStatus() const { return _gameStatus; }
    void SetGameStatus(GameStatus phase);
    void SetGameModeToMove();
    void SetGameModeToTarget();
    void SetGameModeToResultMode();
    void SetTimerOn() { runTimer = true; }

    // battle_controller.cpp. The look-ups give null for an unknown player.
    TankController* GetBotByID(const std::string& playerID) const;
    TankController* TankOf(const std::string& playerId) const;
    HealthBarController* PanelOf(const std::string& playerId) const;
    // Has both panels show their tank's status items as they are now.
    void ShowTankItems();
    void SetRageValue(int value);
    float GetPlayerDamageMultiplier() const;

    // shot_phase.cpp
    void SetGameModeToShot();

    // battle_end.cpp
    void Surrender();
    void ExitBattle();
    void TapPrompt_Click();  // claims the spoils while the reward card waits

    // tutorial_battles.cpp. Leaves without a word to the server, which knows nothing of these battles.
    void Exit_Click();
    // The fanfare, with the HUD out of its way: for the first battle's animations to call.
    void Tutorial10HideCanvases();

    // battle_chat.cpp
    void Chat_Click(int msgId);

    BattleType battleType = BattleType::Battle;
    bool AIMode = false;
    Ref<TankController> player;
    std::vector<Ref<TankController>> Bots;  // every tank but the player's own
    int turnNumber = 1;
    int maxTime = 15;    // the length of the phase, in seconds
    float newTime = 15;  // what is left of it; below 0 once it has run out
    bool runTimer = true;
    bool WINNER = false;
    bool DRAW = false;
    int tutorialSelectedAvatarId = 0;

    // The scene's layout fills these.
    Battlefield field;
    Ref<Animator> cameraAnimator;
    Ref<BattleCanvasController> topCanvas;
    Ref<PhaseClock> clock;
    Ref<Label> txtTurnNumber;
    Ref<GameModeDisplayer> gameModeDisplayer;
    Ref<HealthBarController> healthBarController1;  // team 1's panel
    Ref<HealthBarController> healthBarController2;
    Ref<HealthBarController> FuelBar;
    Ref<Animator> fuelBarAnimator;
    Ref<Object> fuelWarning;
    Ref<MoveJoystick> moveJoystick;
    Ref<BattleTouchController> touchController;
    Ref<PlayerAim> aim;
    Ref<Animator> powerAngleAnimator;
    Ref<BattleDeckManager> deckManager;
    Ref<RestoreCardDamage> restoreCardDamage;
    Ref<StartBattleCanvas1vs1> startBattleCon1vs1;
    Ref<BattleResultController> battleResultController;
    Template battleRewardPrefab;
    Ref<Object> tapPrompt;  // asks for the taps that the reward card waits for
    Ref<Object> btnLeave;   // the way out of a tutorial battle, which cannot be surrendered
    Ref<AudioSource> music;
    Ref<DialogManager> dialogManager;

    void Setup() override;
    void Launch() override;
    void FrameStep() override;
    void Destroyed() override;
    void Paused(bool paused) override;

private:
    friend class DeveloperControls;

    static constexpr int kBattleFrameRate = 40;

    // How the battle talks to the server. A request that waits for its answer is a named repeating call, which the
    // answer cancels by its name; what the other device should see as it happens goes at most once an interval.
    static constexpr float kNextTurnRepeatSeconds = 1.5f;         // a bot battle's next turn
    static constexpr float kPingPeriod = 1.f / kBattleFrameRate;  // a bot battle's phase ping: every frame once due
    static constexpr float kLivePositionSeconds = 0.3f;
    static constexpr float intervalSendTarget = 1;  // the live aim
    static constexpr float DELTAPOS = 3.5f;         // an opponent this near its reported place stops
    static constexpr const char* kPhaseReport = "ReportPhaseEnd";
    static constexpr const char* kResultRequest = "RequestGameResult";

    // What a ping asks the referee of a bot battle.
    enum Ping { TargetPhase = 0, ShotPhase = 1, StillThere = 3 };

    // battle_controller.cpp
    TankController& Opponent() const { return *Bots.at(0); }
    // The opponents, then the player's own.
    std::vector<TankController*> Tanks() const;
    HealthBarController& PanelOfTeam(int team) const;
    HealthBarController& OpponentPanel() const;
    static void Note(std::string_view designEvent);
    void ShowReadouts();
    void ShowRage(int value);
    void ActiveFiringControl(bool active);
    void screenCollisionChecker_MouseDown(Vec2 position, bool mouseIsDown);

    // battle_setup.cpp
    void BuildBattle();
    void AbandonSetUp();
    Sequence PlaceBackground();
    void CreateTank(const C_PlayerState& participant);
    void SetUpOwnTank(TankController& tank, const C_PlayerState& participant);
    void SetUpOpponent(TankController& tank, const C_PlayerState& participant);
    void FillVersusScreen();
    static void PointGiftsAtBars();
    void ListenToServer();
    void PlayEntrance();
    static void PlayBackgroundEntrance();
    void PresentPlayers();
    static void OpenDoors();
    Sequence StartBattleMusic(float delay);
    void FillBarAnimation();

    // turn_phases.cpp
    void StartClock(int seconds);
    void StopClock();
    void StepClock();
    void BeginFirstTurn();
    void BankRage();
    void FollowJoystick();
    void CheckMoveEnd();
    void CheckTargetEnd();
    void HideDrivingControls();
    void ShowAimingControls();
    void HideAimPanels();
    void HideAimingControls();

    // online_turn.cpp
    void KeepReporting();
    void SendPhaseReport();
    std::optional<bool> PhaseReport();
    bool TakeLiveUpdateSlot(float interval);
    void ReportMove();
    bool MoveIsOver() const;
    std::optional<bool> MoveReport();
    void ReportTarget();
    bool TargetIsOver() const;
    std::optional<bool> TargetReport();
    void DriveOpponents();
    void PlaceTanks();
    void getTankPositionFromServer(const std::string& playerId, float x);
    void getLastPosition(const std::vector<C_Position>& input);
    void requestTargetModeComplete();
    void getTankTargetFromServer(const std::string& id, float angle);
    void getLastTarget(const std::vector<C_Target>& input);
    void requestFireModeComplete();
    void GameMode(GameStatus newMode);

    // shot_phase.cpp
    void FireReceivedAims();
    void FireSelectedCard();
    void FireOwnTank(int ammoId, int level);
    void FireBot();
    void MissTurn(TankController& tank);
    void CheckShotEnd();
    void BreakWornObjects();
    void BeginNextTurn(int number);

    // health_exchange.cpp
    static std::vector<BattleObjectStatus> GiftObjectStatuses();
    void ReportShot();
    std::optional<bool> ShotReport();
    void getLastHealth(const std::vector<C_PlayerHealth>& healths, const std::vector<BattleObjectStatus>& objects,
                       const std::vector<RecoveredAmmo>& cards, int notFiredCount);
    void ApplyObjectStatuses(const std::vector<BattleObjectStatus>& statuses);
    void GrantGift(const BattleObjectController& holder);
    void ApplyHealths(const std::vector<C_PlayerHealth>& healths);
    bool HandOutCards(const std::vector<RecoveredAmmo>& cards);
    void DestroyBattleObjectComplete(int objectId, const std::string& playerId);
    void requestNextTurnComplete(std::uint8_t tNumber, const std::vector<float>& newMap);

    // bot_referee.cpp
    void SendPing(Ping question);
    void AIRequestTargetMode() { SendPing(TargetPhase); }
    void AIRequestShotMode() { SendPing(ShotPhase); }
    void PingUntilAnswered(const char* name, void (InputManager::*ping)());
    void getAIPong(int i, bool game);
    void DoLogin();
    void EndBotTurn();
    void RefillHands();
    void AIRequestNextTurnComplete();
    void ReportBotBattleEnd();

    // battle_end.cpp
    bool IsDecided() const;
    void Check50PercentStar();
    void ShowStarsInEnd();
    void ExplodeDestroyedTanks();
    void CheckResult();
    void RequestResult();
    void getGameResultComplete(const C_GameResult& result, const std::vector<RecoveredAmmo>& cards);
    void NoteResult(const C_GameResult& result) const;
    Sequence VictoryOrDefeat(int medals, bool isWinner, C_GameResult result, bool isEquals);
    void DisableTopCanvas();
    Sequence PresentMetalReward(int metal);
    Sequence WaitForTap();

    // battle_chat.cpp
    void getSendBattleMSG(const std::string& plyId, int msgId);
    void Say(const std::string& playerId, int msgId);

    // tutorial_battles.cpp
    static bool IsScriptedBattle();
    void AskForAvatar();
    void TutorialFisrtStartBattle();
    void TutorialStartBattle();
    void HandOverToTutorial();
    void TutorialContinueStartBattle();
    void TutorialPanel_Click();
    void DeckManager_Click();
    void IntroduceAiming();
    void PauseForLesson();
    void Explain(std::string_view dialogName, Callback<> understood);
    bool ExplainCardRecovery();
    void EndScriptedBattle();
    void ApplyTutorialResult(bool won, ChestType chest);
    void FirstStep_Complete();

    GameStatus _gameStatus = GameStatus::Loading;
    bool battleBackAnimationPlayed = false;
    bool isPaused = false;

    // What the server said in this turn.
    std::vector<C_Position> botsPos;
    std::optional<std::vector<C_Position>> lastPlayersPosition;
    std::optional<std::vector<C_Target>> lastPlayersTarget;
    bool HealthDoneRecieved = false;
    bool rageRecieved = false;
    float lastTimeUpSendTime = 0;
    float lastSentPosTime = 0;

    bool aiAmmoRecieved = false;  // this turn's refill of the hands is done
    bool _SendAIRequestNextTurn = false;

    bool showStarCalled = false;
    float lastGetResultTime = 0;
    bool AIBattleResult3starSended = false;
    bool resultRecieved = false;
    bool lootedItemsdisplayed = false;
    bool metalRewardEnabled = false;  // the reward card waits for a tap
    bool metalRewardDisplayed = false;

    bool fscShow = false;  // the sign-up dialog has been opened
    bool rageTutorialDisplayed = false;
    bool recoverAmmoTutorialDiasplayed = false;
    bool recoverAmmoTutorialDiasplayedDialog = false;
};
