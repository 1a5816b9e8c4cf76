/*
 * Takes a run from launch to the loading bar. After a short delay it opens a socket and chooses
 * between a stored player and a new one. A stored player's login is repeated until it is answered;
 * the answer is copied into the shared state and starts the bar and the version check. The version
 * then leads on to the asset bundles or to the update dialog. A ban or a server update cuts all of
 * this short through Halt.
 */
#include "core/sign_in/sign_in.h"

#include "core/connection/connection_overlay.h"
#include "core/protocol/client.h"
#include "core/protocol/socket_io.h"
#include "core/protocol/wire.h"
#include "core/scene_names.h"
#include "core/sign_in/restart.h"
#include "core/sign_in/sign_in_dialogs.h"
#include "core/start/cross_fade.h"
#include "core/state/player_pref_keys.h"
#include "core/state/player_record.h"
#include "core/state/shared_info.h"
#include "core/state/stored_switches.h"
#include "engine/core/restart.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "menu/bars/resource_bar.h"
#include "net/url.h"
#include "platform/services.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/door/door_overlay.h"
#include "ui/text/message_manager.h"
#include "ui/text/tips.h"

namespace {

constexpr float kConnectDelay = 2;
constexpr float kFirstLoginDelay = 0.5f;
constexpr const char* kSocketPath = "/socket.io/?EIO=4&transport=websocket";

// The two flags are static, so they outlive each SignIn object and keep their values when the
// scene is loaded again. This hook is what clears them.
const ResetOnRestart reset([] { SignIn::ChangeIPSceneChecked = SignIn::AnalyticsInitialized = false; });

platform::Settings& Stored() {
    return platform::Device().settings;
}

bool HasDeveloperMarker() {
    // With an error code to fill, exists() returns false instead of throwing, so a folder that
    // cannot be read counts as one without the marker.
    std::error_code unreadable;
    return std::filesystem::exists(platform::Device().dataFolder / SharedInfo::settings.DeveloperMarkerFile,
                                   unreadable);
}

// Replaces the last sign-in's socket, and has the client and the connection overlay work with the new one.
void OpenSocket(const std::string& playerId) {
    // The new socket takes the same name, so the old one is closed and removed first.
    if (Object* old = World::Find("SocketIO")) {
        old->Require<SocketIO>().Close();
        old->Destroy();
    }
    std::string address = "ws://" + SharedInfo::IP + kSocketPath;
    // The path already holds a query, hence the "&". Encoding keeps a character such as "&" inside
    // the id from starting another parameter.
    if (!playerId.empty()) address += "&PlayerId=" + net::PercentEncode(playerId);

    auto& connection = Ref(World::Find("SignalRConnection"))->Require<SignalRConnectionController>();
    connection.socket = World::LongLived().AddChild("SocketIO").Add<SocketIO>();
    // Init runs when the new socket is in place and before it connects.
    connection.Init();
    connection.socket->Connect(address);
    CheckNetwordState::instance->SignalRConnection = connection;
}

void Remember(const C_PlayerInfo& player) {
    using namespace SharedInfo;
    cache.InstagramGiftRecieved = player.InstagramGiftRecieved;
    profileData.SelectedTankId = player.TankModel;
    profileData.SelectedTankLevel = player.TankLevel;
    profileData.SelectedTankSkin = player.TankSkin;
    resources.XP = player.Exp;
    playerInfo.DisplayId = player.DisplayId;
    // The id comes from the device's settings, not from the login answer. Trimming goes first, so
    // that quotes behind blanks are found as well.
    playerInfo.PlayerID = StripQuotes(Trim(Stored().GetString(PlayerPrefKeys::PlayerId)));
    playerInfo.Name = StripQuotes(Trim(player.DisplayName));
    playerInfo.Gmail = player.Gmail;
    menuData.MetalCollector.Level = player.MetalCollectorLevel;
    // Both start from the same number, so a login by itself shows no gain or loss of trophies.
    menuData.Trophy = menuData.LastTrophy = player.Trophy;
}

}  // namespace

void SignIn::ApplyStoredLanguage() {
    if (!Stored().HasKey(PlayerPrefKeys::Language)) {
        // A first run stores the default, so the read below has a value to parse.
        Stored().SetString(PlayerPrefKeys::Language, LanguageName(MessaageManager::DefaultLanguage));
    }
    const auto language = ParseLanguage(Stored().GetString(PlayerPrefKeys::Language));
    // A stored name that cannot be parsed leaves the language as it is.
    if (language) SetLanguage(*language);
}

void SignIn::Setup() {
    txtDownloading->object().SetActive(false);
}

void SignIn::Launch() {
    platform::Device().attribution.Start(SharedInfo::settings.AttributionAppId);
    LoadDataFromPlayerPrefs();
    SharedInfo::cache.ShopDetails.reset();
    // Returns before StartContinue is scheduled, so this pass opens no socket.
    if (!ChangeIPSceneChecked && HasDeveloperMarker()) {
        DestroyAllObjects();
        Scenes::Load(SceneName::ChangeIP);
        return;
    }
    if (ResourceBarController::instance) ResourceBarController::instance->object().Destroy();
    if (DoorCanvaseController::instance) DoorCanvaseController::instance->object().Destroy();
    // A lesson that was cut off starts again from the step that the server has.
    if (!TutorialManager::IsOver()) TutorialManager::SetStep(step::Unknown, 0);
    txtTip->text = RandomTip();
    Invoke("StartContinue", kConnectDelay, &SignIn::StartContinue);
    // Launch runs again on every restart of sign-in, but the flag lets analytics start just once.
    if (!std::exchange(AnalyticsInitialized, true)) platform::Device().analytics.Start();
}

void SignIn::StartContinue() {
    Log::Info("StartContinue");
    const std::string storedId = StripQuotes(Stored().GetString(PlayerPrefKeys::PlayerId));
    // Written back without quotes because Login reads the setting afresh. The trimmed copy serves
    // the socket address and the test below, where an id of nothing but blanks counts as no
    // player.
    Stored().SetString(PlayerPrefKeys::PlayerId, storedId);
    const std::string playerId = Trim(storedId);
    OpenSocket(playerId);
    // Bound ahead of the branch, so that it holds for new and stored players alike.
    client().requestAvailableAmmoBuyComplete.Bind(this, &SignIn::requestAvailableAmmoBuyComplete);
    if (playerId.empty()) return StartAsNewPlayer();

    DestroyBattleBackGrounds();
    sceneNameToLoad = SceneName::MainMenu;
    Poll("Login", &SignIn::Login, kFirstLoginDelay);
}

void SignIn::Login() {
    // The handlers are bound before the request goes out, so that its answer finds them in place.
    client().loginComplete.Bind(this, &SignIn::loginComplete);
    client().WaitForServerUpdate.Bind(this, &SignIn::WaitForServerUpdate);
    client().RequestAvailableTankBuyComplete.Bind(this, &SignIn::RequestAvailableTankBuyComplete);
    client().Banned.Bind(this, &SignIn::Banned);
    client().Login(Stored().GetString(PlayerPrefKeys::PlayerId));
}

void SignIn::loginComplete(const C_PlayerInfo& player) {
    if (halted_ || std::exchange(loggedIn_, true)) return;
    Remember(player);
    // Ends the login poll. It must come before LoadNextScene, which schedules the version poll and
    // the steps of the bar; the other way round, those would be cancelled too.
    CancelAllInvokes();
    LoadNextScene();
}

void SignIn::GetVersion() {
    client().getVersionComplete.Bind(this, &SignIn::GetVersionComplete);
    client().GetVersion();
}

void SignIn::GetVersionComplete(int major, int minor) {
    if (halted_ || std::exchange(versionKnown_, true)) return;
    serverVersionMinor = minor;
    CancelInvoke("GetVersion");
    // The major number alone decides here. A game at 3 goes on with a server at 2 or 3, while a
    // server at 4 brings up the update dialog.
    if (SharedInfo::settings.MajorVersion >= major) return PollDownloadableAssets();

    // The updated game must not trust this one's tables.
    Stored().SetInt(PlayerPrefKeys::VersionMinor, -1);
    DialogManager::instance->disableBackPanelClick = true;
    ShowDialog("DialogUpdate");
}

void SignIn::Banned(BanReason reason, DateTime until) {
    if (!Halt()) return;
    // Both buttons get the same action, so either answer asks the game to quit.
    const auto quit = DialogAction::Unowned(World::RequestQuit);
    ShowDialog<DialogBanned>("DialogBanned", {.OKAction = quit, .CancelAction = quit}).Initial(reason, until);
}

void SignIn::WaitForServerUpdate() {
    // Cancelling loads the scene again, and the new SignIn starts with halted_ false and tries
    // from the beginning.
    if (Halt()) ShowDialog("DialogServerUpdating", {.CancelAction = DialogAction::Unowned(RestartSignIn)});
}

// Stops whatever would lead to the next scene. False when that has been done before.
bool SignIn::Halt() {
    if (std::exchange(halted_, true)) return false;
    CancelAllInvokes();
    StopAllSequences();
    // The cross-fade is a component of its own, so stopping this one's sequences does not reach
    // it.
    crossFade->StopAllSequences();
    return true;
}
