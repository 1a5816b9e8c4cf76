/*
 * Prepares a battle and plays its opening. Setup resets shared state and binds the touch controls;
 * Launch then builds the field and tanks from SharedInfo::battleData, and either asks the server
 * to begin or starts a scripted battle. An exception during building leads to AbandonSetUp, which
 * clears the tanks away and leaves. The server's startBattle call runs the entrance, whose later
 * parts are timed from that moment. Scenery loads on its own coroutine and joins the entrance
 * whenever it is ready.
 */
#include "battle/field/controls/controls_layout.h"
#include "battle/field/controls/touch_surface.h"
#include "battle/field/objects/battle_object.h"
#include "battle/field/scenery/background.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/field/tank/tank_layout.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/hand/card_hand.h"
#include "battle/flow/hud/hud_hider.h"
#include "battle/flow/hud/players/player_panel.h"
#include "battle/flow/hud/versus_screen.h"
#include "battle/shot/muzzle_flash.h"
#include "battle/shot/projectile.h"
#include "core/connection/connection_overlay.h"
#include "core/protocol/client.h"
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "menu/bars/resource_bar.h"
#include "msg/battle_flow.h"
#include "net/battle_terms.h"
#include "tutorial/tutorial_manager.h"
#include "ui/developer/tank_tester.h"
#include "ui/door/door_overlay.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/text.h"

namespace {

constexpr float kFirstBattleHealth = 10;
// Seconds counted from the start of the entrance, so the bars fill 1.9 seconds before the music
// begins.
constexpr float kFillBarsAt = 3.5f, kMusicAt = 5.4f;
constexpr float kDoorsOpenSeconds = 0.5f;

}  // namespace

// Publishes the instance and resets what a former battle may have left behind, such as rage
// values, the time scale and the menu music. Launch relies on these being in place.
void InputManager::Setup() {
    instance = this;
    Shellik::ResetForBattle();
    for (const C_PlayerState& participant : SharedInfo::battleData.players) Shellik::newRageValue[participant.Id] = 0;
    // The three timers share one starting moment, so no interval measured from them begins in an
    // earlier battle.
    lastGetResultTime = lastSentPosTime = lastTimeUpSendTime = Time::Now();
    Time::SetTargetFrameRate(kBattleFrameRate);
    Time::SetScale(1);
    if (Object* menuMusic = World::Find("Music1")) menuMusic->SetActive(false);
    if (ResourceBarController::instance) ResourceBarController::instance->Hide();

    touchController->touchAction.Bind(this, &InputManager::screenCollisionChecker_MouseDown);
    deckManager->Deselect();
    deckManager->Click.Bind(this, &InputManager::DeckManager_Click);
    healthBarController1->ClickChat.Bind(this, &InputManager::Chat_Click);
    healthBarController2->ClickChat.Bind(this, &InputManager::Chat_Click);
}

// Builds first and connects afterwards, so that server callbacks find the tanks and panels in
// place. Whatever BuildBattle throws, be it a bad position index or a tank without a row, ends
// here and not in the caller.
void InputManager::Launch() {
    TutorialManager::loseInLastTutorialBattle = false;
    CheckNetwordState::isInSignInScene = false;
    try {
        BuildBattle();
    } catch (const std::exception& error) {
        Log::Error("Error in INPUTManager.CS, start method: {}", error.what());
        return AbandonSetUp();
    }
    if (TankTester::instance) TankTester::instance->Init();
    deckManager->Disable();
    fuelWarning->SetActive(false);
    btnLeave->SetActive(IsScriptedBattle() && !TutorialManager::IsFirstBattle());
    if (TutorialManager::IsFirstBattle()) startBattleCon1vs1->object().SetActive(false);

    // Without a connection the battlefield stays as built, and neither the server nor the scripted
    // start is set going.
    if (!SignalRConnectionController::instance) return;
    // The callbacks must be bound before anything is requested, or a quick answer would find
    // nobody listening.
    ListenToServer();
    if (TutorialManager::IsFirstBattle()) {
        AskForAvatar();
    } else if (IsScriptedBattle()) {
        TutorialStartBattle();
    } else {
        // Repeats until startBattle cancels it by this same name, so the two strings have to
        // match.
        InvokeRepeating("SendStartBattleRequestToServer", 0, terms::kRepeatSeconds, [] { client().ReadyForBattle(); });
    }
}

// Undoes the battle frame rate that Setup asked for, which would otherwise carry on into the next
// scene.
void InputManager::Destroyed() {
    Time::SetTargetFrameRate(Time::kDefaultFrameRate);
}

// The order matters: the map's width is read once the field is loaded, and the versus screen and
// the enemy links need the tanks that CreateTank makes.
void InputManager::BuildBattle() {
    TerrainManager::tanks.clear();
    LoadBattlefield(field);
    const auto width = static_cast<float>(TerrainManager::mapWidth);
    // Gives the touch area the canvas's proportions at the map's width. On a 1600 by 900 canvas, a
    // map 800 wide gets a height of 450.
    touchController->SetTouchSize(width, width * kCanvasSize.y / kCanvasSize.x);
    Start(PlaceBackground());

    for (const C_PlayerState& participant : SharedInfo::battleData.players) CreateTank(participant);
    FillVersusScreen();
    Opponent().SetEnemy(*player);
    player->SetEnemy(Opponent());
    PointGiftsAtBars();
}

// Has to cope with a half-built battle. The tanks are destroyed before the references to them are
// dropped, and the doors are opened so that the player isn't left behind them.
void InputManager::AbandonSetUp() {
    for (TankController* tank : Tanks()) tank->DestroyAfter(0);
    player = nullptr;
    Bots.clear();
    OpenDoors();
    Toast(msg::BattleFailed);
    if (TutorialManager::IsFirstBattle()) return DoLogin();  // there is no account yet, and so no menu
    // A scripted battle isn't reported as left, and without a connection there is nobody to tell.
    if (!IsScriptedBattle() && SignalRConnectionController::instance) client().LeftBattle();
    Exit_Click();
}

// Runs beside the rest of the setup. The scene is added to the current one, and its background
// can't be fitted until its instance has appeared, which may take several frames.
Sequence InputManager::PlaceBackground() {
    const std::string scenery = BackgroundSceneName(ShownArena());
    if (!Scenes::Exists(scenery)) co_return;  // a battle can do without
    Scenes::LoadAdditive(scenery);
    while (!battleBackground::instance) co_await NextFrame();
    battleBackground::instance->FitTo(TerrainManager::mapWidth);
    // A scripted battle, or a quick server, starts the entrance before the scenery is there.
    if (_gameStatus == GameStatus::Starting) PlayBackgroundEntrance();
}

// Fills one tank from its participant's data, then lets the matching helper give it a role before
// Init runs. Team 1 stands on the left, any other team on the right.
void InputManager::CreateTank(const C_PlayerState& participant) {
    const auto& starts = participant.Team == 1 ? TerrainManager::tankPositionsLeft : TerrainManager::tankPositionRight;
    // The checked access throws on an index outside the list, which makes Launch abandon the
    // battle.
    const Vec2 start{static_cast<float>(starts.at(participant.PositionIndex)), 0};
    // An id of 0 or less falls back to the model of tank 1.
    const Template model = BattleTank(std::max(participant.TankId, 1), participant.TankLevel, participant.TankSkin);
    auto& tank = Instantiate<TankController>(model, start);
    TerrainManager::tanks.emplace_back(tank);

    tank.ID = participant.Id;
    tank.TankLevel = participant.TankLevel;
    tank.trophy = participant.Trophy;
    tank.ammoShopLevel = participant.AmmoShopLevel;
    tank.MaxHealth = participant.Health;
    tank.SetHealth(participant.Health);
    tank.MaxOil = participant.Fuel;
    tank.ETFuel = participant.PTFuel;
    tank.Speed = participant.Speed.Get();
    tank.MaxDegress = participant.Degree.Get();
    tank.Damage = participant.Damage;

    const bool isOpponent = participant.Id != SharedInfo::playerInfo.PlayerID;
    // The avatar number is lowered by one for the panel, as it is for the versus screen, so avatar
    // 1 becomes 0.
    PanelOfTeam(participant.Team)
        .Init(participant.DisplayName, participant.Health, participant.Avatar - 1, isOpponent, participant.Id,
              isOpponent, participant);
    isOpponent ? SetUpOpponent(tank, participant) : SetUpOwnTank(tank, participant);
    tank.Init(MuzzleFlashes());
    // Comes last to override the health set above. MaxHealth keeps the participant's value.
    if (TutorialManager::IsFirstBattle()) tank.SetHealth(kFirstBattleHealth);
}

// Takes in everyone except the local player. IsBot therefore doesn't mean that the computer plays
// the tank; EnableAI says that, and isEnemy tells the sides apart.
void InputManager::SetUpOpponent(TankController& tank, const C_PlayerState& participant) {
    Bots.emplace_back(tank);
    botsPos.push_back({.Id = participant.Id});
    tank.Team = participant.Team;
    tank.IsBot = true;
    tank.isEnemy = participant.Team != SharedInfo::battleData.team;
    tank.EnableAI = participant.IsAI;
    // One computer-played participant is enough to switch this on, and later ones can't switch it
    // off.
    AIMode |= participant.IsAI;
}

// Sets `player`, which the deck below and the later steps of BuildBattle depend on.
void InputManager::SetUpOwnTank(TankController& tank, const C_PlayerState& participant) {
    player = tank;
    tank.Team = SharedInfo::battleData.team;
    AddAimAssist(tank);
    healthBarController1->sfxManager = SFXManager::instance;

    // The row supplies the size of the hand. Without it there is no deck to play with, so the
    // exception gives up the whole battle.
    const C_TankInfo* row = SharedInfo::cache.FindTank(participant.TankId, participant.TankLevel);
    if (!row)
        throw std::runtime_error(fmt::format("no tank {} of level {}", participant.TankId, participant.TankLevel));
    deckManager->Initial(row->BattleHandSize, *row, player);
}

// Puts team 1 on the left whatever order the participants come in: if the first is of team 2, the
// second is shown left. Fewer than two participants make at() throw.
void InputManager::FillVersusScreen() {
    const auto& players = SharedInfo::battleData.players;
    const bool inOrder = players.at(0).Team == 1;
    const C_PlayerState& left = players.at(inOrder ? 0 : 1);
    const C_PlayerState& right = players.at(inOrder ? 1 : 0);
    startBattleCon1vs1->SetAvatars(left.Avatar - 1, right.Avatar - 1, left.DisplayName, right.DisplayName, left.Trophy,
                                   right.Trophy, player->Team, left, right);
}

// Gives battle objects a way to find the bars by player id. The functions capture nothing and look
// up the instance on each call, so they return null when there is no controller.
void InputManager::PointGiftsAtBars() {
    BattleObjectController::healthBarOf = [](const std::string& playerId) {
        const HealthBarController* panel = instance ? instance->PanelOf(playerId) : nullptr;
        return panel ? panel->healthCollectorPosition.get() : nullptr;
    };
    BattleObjectController::rageBarOf = [](const std::string& playerId) {
        // The rage bar belongs to the local hand, so other players' ids get null.
        const bool isOwn = instance && playerId == instance->player->ID;
        return isOwn ? instance->deckManager->rageLocationRectTransform.get() : nullptr;
    };
}

// The callbacks belong to this controller, so they all fall silent when it goes.
void InputManager::ListenToServer() {
    auto& server = client();
    server.startBattle.Bind(this, &InputManager::startBattle);
    server.getTankPositionFromServer.Bind(this, &InputManager::getTankPositionFromServer);
    server.getLastPosition.Bind(this, &InputManager::getLastPosition);
    server.requestTargetModeComplete.Bind(this, &InputManager::requestTargetModeComplete);
    server.getTankTargetFromServer.Bind(this, &InputManager::getTankTargetFromServer);
    server.getLastTarget.Bind(this, &InputManager::getLastTarget);
    server.requestFireModeComplete.Bind(this, &InputManager::requestFireModeComplete);
    server.getLastHealth.Bind(this, &InputManager::getLastHealth);
    server.requestNextTurnComplete.Bind(this, &InputManager::requestNextTurnComplete);
    server.GameMode.Bind(this, &InputManager::GameMode);
    server.getGameResultComplete.Bind(this, &InputManager::getGameResultComplete);
    server.DoLogin.Bind(this, &InputManager::DoLogin);
    server.destroyBattleObject.Bind(this, &InputManager::DestroyBattleObjectComplete);
    server.getSendBattleMSG.Bind(this, &InputManager::getSendBattleMSG);
}

// May arrive more than once, since the request is repeated. The first call plays the entrance, a
// further one during Starting merely restarts the clock, and once the battle has moved on the call
// is ignored.
void InputManager::startBattle() {
    if (_gameStatus > GameStatus::Starting) return;
    CancelInvoke("SendStartBattleRequestToServer");
    // exchange returns the old value: false on the first call, which goes on to the entrance, and
    // true afterwards.
    if (std::exchange(battleBackAnimationPlayed, true)) return StartClock(terms::kStartingSeconds);
    PlayEntrance();
    PresentPlayers();
    OpenDoors();
}

void InputManager::PlayEntrance() {
    cameraAnimator->Play("CameraStartBattle");
    PlayBackgroundEntrance();
    // The canvas is switched on before its animator is told to play.
    topCanvas->object().SetActive(true);
    topCanvas->object().Require<Animator>().Play("UIAnimation");
    Invoke("FillBarAnimation", kFillBarsAt, &InputManager::FillBarAnimation);
    Invoke("ShowBtnTirStroke", kFillBarsAt, [this] { deckManager->Deselect(); });
    StartClock(terms::kStartingSeconds);
    // PlaceBackground looks at this status to learn whether late scenery still has to play its
    // entrance.
    SetGameStatus(GameStatus::Starting);
}

// Does nothing while the scenery is absent or has no animator. PlaceBackground calls it again when
// the scenery arrives during Starting.
void InputManager::PlayBackgroundEntrance() {
    const auto& background = battleBackground::instance;
    if (auto* animator = background ? background->object().Get<Animator>() : nullptr) animator->Play("BattleBackStart");
}

void InputManager::PresentPlayers() {
    startBattleCon1vs1->Show();
    deckManager->ArrnageDeck(terms::kStartingSeconds);
    Start(StartBattleMusic(kMusicAt));
}

// The door overlay gets half a second to open before it is destroyed. Finding no doors is logged
// and does not stop the battle.
void InputManager::OpenDoors() {
    const auto& doors = DoorCanvaseController::instance;
    if (!doors) return Log::Info("***********  DOORCANVAS IS NULL  ***********");
    doors->Open();
    doors->DestroyAfter(kDoorsOpenSeconds);
}

Sequence InputManager::StartBattleMusic(float delay) {
    co_await Seconds(delay);
    // Checked after the wait, because the battle may have reached its result in the meantime.
    if (_gameStatus != GameStatus::ShowResult) music->Play();
}

// Raises each panel to its own maximum, whatever health the tank has, and fills the player's fuel.
void InputManager::FillBarAnimation() {
    for (TankController* tank : Tanks()) {
        if (TutorialManager::IsFirstBattle()) tank->SetHealth(kFirstBattleHealth);
        HealthBarController& panel = PanelOfTeam(tank->Team);
        panel.SetHealth(panel.maxHealth);
    }
    player->SetOil(player->MaxOil);
    // Read back after filling, so the bar's maximum is the amount the tank really holds.
    FuelBar->maxHealth = ToInt(player->Oil());
}
