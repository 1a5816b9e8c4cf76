/*
 * Declares the settings dialog. Its controls are public references that the layout assigns, and
 * `Setup` then gives them their behaviour.
 */
#pragma once

#include "ui/dialogs/dialog.h"

class Image;
class ToggleButton;
// Needed here only to name the class of the member pointers.
struct GameSettings;

// The player's five switches, the games account, the language, and the game's links.
class DialogSettings final : public Dialog {
public:
    Ref<ToggleButton> tglMusic;
    Ref<ToggleButton> tglSFX;
    Ref<ToggleButton> tglDialogs;
    Ref<ToggleButton> tglNotifications;
    Ref<ToggleButton> tglVibration;
    Ref<Button> btnInstagram;
    Ref<Button> btnTelegram;
    Ref<Button> btnWebSite;
    Ref<Button> btnAbout;
    Ref<Button> btnSupport;
    Ref<Button> btnRank;
    Ref<Button> btnGooglePlay;
    Ref<Button> btnLanguage;

private:
    void Setup() override;

    // The click handler keeps `key` as a bare pointer, so it must outlive the dialog, as a
    // constant does.
    void WireSwitch(ToggleButton& toggle, bool GameSettings::*setting, const char* key);
    void WireLink(Button& button, std::string GameSettings::*address);
    void btnAbout_Click();
    void btnGooglePlay_Click();
    void btnLanguage_Click();
    void GooglePlayChangeState();
};
