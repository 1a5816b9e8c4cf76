/*
 * Takes a device without a stored player id to an existing account or to the first battle. It
 * polls the device for an address, asks the server who owns it and lets the first answer decide.
 * Without an owner the tutorial begins; with one, the player chooses in a dialog. Accepting stores
 * the owner's id and restarts sign-in, which then finds a stored player, while declining joins the
 * tutorial path.
 */
#include "core/protocol/client.h"
#include "core/scene_names.h"
#include "core/sign_in/bound_address.h"
#include "core/sign_in/first_battle.h"
#include "core/sign_in/restart.h"
#include "core/sign_in/sign_in.h"
#include "core/sign_in/sign_in_dialogs.h"
#include "core/state/player_pref_keys.h"
#include "engine/scene/object.h"
#include "platform/services.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace {
constexpr float kFirstCheckDelay = 1;
constexpr int kSecondsToWaitForAddress = 10;
}  // namespace

void SignIn::StartAsNewPlayer() {
    client().DoLogin.Bind(this, RestartSignIn);
    client().checkGmailComplete.Bind(this, &SignIn::checkGmailComplete);
    // The marker in Address makes the first CheckGMail skip the wait for an address.
    if (!platform::Device().account.Authenticate()) gmailAccount.Address = GmailAccount::kUnavailable;
    Poll("CheckGMail", &SignIn::CheckGMail, kFirstCheckDelay);
}

void SignIn::CheckGMail() {
    std::string& address = gmailAccount.Address;
    if (address.empty()) address = platform::Device().account.Email();
    // Checks run once a second and the first comes after one second, so the tenth empty one gives
    // up about ten seconds in.
    if (address.empty() && ++secondsWithoutAddress_ >= kSecondsToWaitForAddress) address = GmailAccount::kUnavailable;

    if (address == GmailAccount::kUnavailable) {
        // Two empty strings are also the answer for an address without an owner, so both cases
        // share one path.
        checkGmailComplete("", "");
    } else if (!address.empty()) {
        client().CheckGmail(address);
    }
}

void SignIn::checkGmailComplete(const std::string& playerId, const std::string& displayName) {
    if (std::exchange(gmailAccountInfoRecieved, true)) return;
    CancelInvoke("CheckGMail");
    if (playerId.empty() && displayName.empty()) {
        // The marker is not an address and must not be stored as one.
        if (gmailAccount.Address != GmailAccount::kUnavailable) BoundAddress::Set(gmailAccount.Address);
        return InitialForFirstStepTutorial();
    }
    gmailAccount.PlayerId = playerId;
    gmailAccount.DisplayName = displayName;
    OfferToRestore(gmailAccount.Address, displayName, {this, &SignIn::RestoreAccount}, {this, &SignIn::DeclineAccount});
}

void SignIn::RestoreAccount() {
    if (std::exchange(restoreAnswered_, true)) return;
    // Has to come before DestroyAllObjects, which takes the dialog manager along with everything
    // else.
    DialogManager::instance->disableBackPanelClick = false;
    BoundAddress::Set(gmailAccount.Address);
    platform::Device().settings.SetString(PlayerPrefKeys::PlayerId, gmailAccount.PlayerId);
    Log::Info("DestroyBattle backgoround 1");
    DestroyAllObjects();
    RestartSignIn();
}

void SignIn::DeclineAccount() {
    if (std::exchange(restoreAnswered_, true)) return;
    BoundAddress::Drop();
    DialogManager::instance->disableBackPanelClick = false;
    InitialForFirstStepTutorial();
}

void SignIn::InitialForFirstStepTutorial() {
    isTutorialLoading = true;
    PollDownloadableAssets();
}

void SignIn::InitialForFirstStepTutorial_Continue() {
    TutorialManager::SetStep(step::FirstBattle, 0);
    InitialBattleData();
    sceneNameToLoad = SceneName::Battle;
    LoadingCanvas->SetActive(true);
    // Keeps FrameStep from starting a second load beside the one started here. The step, the
    // battle data and the scene name are set beforehand because the load leads straight into that
    // battle.
    cacheLoaded = true;
    Start(LoadAsync());
}
