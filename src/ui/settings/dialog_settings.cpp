/*
 * Connects the settings dialog's controls to the shared settings, the device and other screens.
 * Pointers to `GameSettings` members let one helper wire every switch and another wire the four
 * address links. A flipped switch goes first to the shared settings, then to the device's storage,
 * then to the mixer. The account button is drawn at setup and again whenever the account manager
 * signals a change.
 */
#include "ui/settings/dialog_settings.h"

#include "core/scene_names.h"
#include "core/sign_in/bound_address.h"
#include "core/sign_in/games_account_manager.h"
#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "engine/scene/scenes.h"
#include "menu/bars/resource_bar.h"
#include "msg/dialogs.h"
#include "platform/services.h"
#include "shop/market.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/kit.h"
#include "ui/sound/audio_settings.h"
#include "ui/widgets/toggle_button.h"

// Needs all buttons and toggles assigned and a live `GooglePlayManager`, since none of them is
// tested for null.
void DialogSettings::Setup() {
    WireLink(*btnInstagram, &GameSettings::InstagramAddress);
    WireLink(*btnTelegram, &GameSettings::TelegramAddress);
    WireLink(*btnWebSite, &GameSettings::WebsiteAddress);
    WireLink(*btnSupport, &GameSettings::SupportTelegramAddress);
    btnRank->onClick.Add(this, StoreManager::ShowMarket_RankPage);
    btnAbout->onClick.Add(this, &DialogSettings::btnAbout_Click);
    btnGooglePlay->onClick.Add(this, &DialogSettings::btnGooglePlay_Click);
    btnLanguage->onClick.Add(this, &DialogSettings::btnLanguage_Click);

    WireSwitch(*tglMusic, &GameSettings::PlayMusic, PlayerPrefKeys::PlayMusic);
    WireSwitch(*tglSFX, &GameSettings::PlaySFX, PlayerPrefKeys::PlaySFX);
    WireSwitch(*tglDialogs, &GameSettings::PlayDialogs, PlayerPrefKeys::PlayDialog);
    WireSwitch(*tglNotifications, &GameSettings::ActiveNotifications, PlayerPrefKeys::ActiveNotifications);
    WireSwitch(*tglVibration, &GameSettings::ActiveVibration, PlayerPrefKeys::ActiveVibration);

    // The signal is bound only on the next line, so the button's first look takes a direct call.
    GooglePlayChangeState();
    GooglePlayManager::instance->ChangeState.Bind(this, &DialogSettings::GooglePlayChangeState);
    Dialog::Setup();
}

// A switch is stored as soon as it is flipped, because the dialog can also end with its scene.
void DialogSettings::WireSwitch(ToggleButton& toggle, bool GameSettings::*setting, const char* key) {
    toggle.DefaultValue = SharedInfo::settings.*setting;
    // Set before the handler is bound, so showing the stored value doesn't write it back.
    toggle.SetOn(toggle.DefaultValue);
    toggle.Click.Bind(this, [&toggle, setting, key] {
        // The shared setting has to change before `ApplySoundSwitches`, which reads it and not the
        // toggle. That call also runs for notifications and vibration, where it merely repeats the
        // current mute states.
        SharedInfo::settings.*setting = toggle.IsOn();
        platform::Device().settings.SetInt(key, toggle.IsOn() ? 1 : 0);
        ApplySoundSwitches();
    });
}

void DialogSettings::WireLink(Button& button, std::string GameSettings::*address) {
    // Captures the member, not its text, so the address is read at the click and a later change to
    // the settings counts.
    button.onClick.Add(this, [address] { platform::Device().links.Open(SharedInfo::settings.*address); });
}

void DialogSettings::btnAbout_Click() {
    if (ResourceBarController::instance) ResourceBarController::instance->Hide();
    Scenes::Load(SceneName::About);
}

void DialogSettings::btnGooglePlay_Click() {
    // An empty bound address means signed out, the same test that `GooglePlayChangeState` uses for
    // the caption.
    if (BoundAddress::Get().empty()) {
        GooglePlayManager::instance->SignIn();
    } else {
        GooglePlayManager::instance->SignOut();
    }
}

void DialogSettings::btnLanguage_Click() {
    ShowDialog("DialogBoxchangeLanguage",
               {.Text = ::Text(msg::ChooseLanguage), .defaultPosition = btnLanguage->object().Position()});
}

void DialogSettings::GooglePlayChangeState() {
    const bool signedIn = !BoundAddress::Get().empty();
    kit::SetTone(*btnGooglePlay, signedIn ? Tone::Confirm : Tone::Danger);
    kit::CaptionOf(*btnGooglePlay).text = ::Text(signedIn ? msg::AccountConnected : msg::AccountNotConnected);
}
