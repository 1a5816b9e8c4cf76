#pragma once

#include "core/enums.h"
#include "engine/core/date_time.h"
#include "ui/dialogs/dialog.h"

// Tells a player that this game is too old for the server. It never closes.
class DialogUpdate final : public Dialog {
public:
    Ref<Button> YesButton;

private:
    void Launch() override;
};

// Tells a banned player why, and for how long.
class DialogBanned final : public Dialog {
public:
    Ref<Label> txtMessage;
    Ref<Button> btnOK;

    void Initial(BanReason reason, DateTime until);
};

// Offers the account that is bound to the device's e-mail address. OK leaves it open, since sign-in then restarts.
class DialogRestoreAccount final : public Dialog {
public:
    Ref<Button> OKButton;
    Ref<Label> txtComments;
    std::string list;  // "address:name"

    void Setup() override;
    void Init();
};

// Shows that dialog and makes the player answer it: both actions must clear `disableBackPanelClick`.
void OfferToRestore(const std::string& address, const std::string& displayName, DialogAction restore,
                    DialogAction decline);
