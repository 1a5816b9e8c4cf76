/*
 * Matches the address of the device's account with the one held for the player, once the main menu
 * is the current scene. An empty address_ is the signal to look for one on each frame; as soon as
 * it is filled, Bind runs and the frame check rests until the address is cleared. The outcome is
 * either a report, which updates BoundAddress and raises ChangeState, or a switch to another
 * player, which restarts sign-in.
 */
#include "core/sign_in/games_account_manager.h"

#include "core/protocol/client.h"
#include "core/scene_names.h"
#include "core/sign_in/bound_address.h"
#include "core/sign_in/restart.h"
#include "core/sign_in/sign_in_dialogs.h"
#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "engine/scene/scenes.h"
#include "engine/scene/sole_instance.h"
#include "platform/services.h"
#include "ui/dialogs/dialog_manager.h"

void GooglePlayManager::Setup() {
    BecomeSoleInstance(*this);
}

void GooglePlayManager::SignIn() {
    auto& account = platform::Device().account;
    if (account.IsAuthenticated()) return;
    address_.clear();
    if (account.Authenticate()) return;
    // This text also keeps address_ from being empty, so FrameStep does not go on asking for an
    // address after the refusal.
    address_ = "Access denied!";
    ReportUnbound();
}

void GooglePlayManager::SignOut() {
    address_.clear();
    ReportUnbound();
}

void GooglePlayManager::FrameStep() {
    if (!address_.empty() || Scenes::Current() != SceneName::MainMenu) return;
    // While the account gives no address, address_ stays empty and the question is asked again on
    // the next frame.
    address_ = platform::Device().account.Email();
    if (!address_.empty()) Bind();
}

void GooglePlayManager::Bind() {
    const std::string& playersAddress = SharedInfo::playerInfo.Gmail;
    if (playersAddress.empty()) {
        client().setGmailComplete.Bind(this, &GooglePlayManager::setGmailComplete);
        // A true result is reported at once; otherwise the report is left to setGmailComplete.
        if (client().SetGmail(address_)) ReportBound();
    } else if (BoundAddress::Normalised(playersAddress) == BoundAddress::Normalised(address_)) {
        ReportBound();
    } else {
        AskWhoOwnsAddress();
    }
}

void GooglePlayManager::AskWhoOwnsAddress() {
    client().checkGmailComplete.Bind(this, &GooglePlayManager::CheckGmailComplete);
    client().CheckGmail(address_);
}

void GooglePlayManager::setGmailComplete(const std::string& boundAddress) {
    // An empty answer leads to the same owner lookup as a mismatch in Bind.
    if (boundAddress.empty()) return AskWhoOwnsAddress();
    ReportBound();
}

void GooglePlayManager::CheckGmailComplete(const std::string& playerId, const std::string& displayName) {
    if (playerId.empty()) return ReportUnbound();
    const auto decline = [this] {
        // Undoes the lock that OfferToRestore puts on the back panel; SwitchTo does the same for
        // the other answer.
        DialogManager::instance->disableBackPanelClick = false;
        ReportUnbound();
    };
    OfferToRestore(address_, displayName, {this, [this, playerId] { SwitchTo(playerId); }}, {this, decline});
}

void GooglePlayManager::SwitchTo(const std::string& playerId) {
    DialogManager::instance->disableBackPanelClick = false;
    auto& settings = platform::Device().settings;
    settings.ClearServer();
    BoundAddress::Set(address_);
    // Stored before the restart, because the next sign-in reads the player's id from the settings.
    settings.SetString(PlayerPrefKeys::PlayerId, playerId);
    RestartSignIn();
}

void GooglePlayManager::ReportBound() {
    BoundAddress::Set(address_);
    ChangeState(true);
}

void GooglePlayManager::ReportUnbound() {
    BoundAddress::Drop();
    ChangeState(false);
}
