/*
 * Opens a bubble at a point of the screen and leads from its button to the player's profile, whose
 * closing also closes the bubble.
 */
#include "social/clan/details/member_info.h"

#include "engine/ui/button.h"
#include "social/profile/other_profile.h"
#include "ui/dialogs/dialog_manager.h"

void DialogBoxMemberInfo::Open(Vec2 position, const std::string& displayId, const std::string& playerId) {
    ShowDialog<DialogBoxMemberInfo>("DialogBoxMemberInfo", {.defaultPosition = position, .hideDarkPanel = true})
        .Initial(displayId, playerId);
}

void DialogBoxMemberInfo::Initial(const std::string& displayId, const std::string& playerId) {
    // The ids are captured by value, because the click comes after the caller's strings may be
    // gone.
    btnShowProfile->onClick.Add(this, [this, displayId, playerId] {
        ShowOtherProfile(displayId, playerId, {this, &Dialog::Close});
    });
}

void ShowOtherProfile(const std::string& displayId, const std::string& playerId, const DialogAction& closed) {
    // Both outcomes get the same action, so closed runs on OK and on cancel alike.
    ShowDialog<DialogProfileOtherPlayers>("DialogProfileOtherPlayers", {.OKAction = closed, .CancelAction = closed})
        .initial(displayId, playerId);
}
