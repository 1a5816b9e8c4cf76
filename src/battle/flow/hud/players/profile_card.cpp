/*
 * Fills the card's labels, avatar and medal row from one player's state.
 */
#include "battle/flow/hud/players/profile_card.h"

#include "battle/flow/battle_records.h"
#include "engine/render/image.h"
#include "engine/text/label.h"

// The try block spans the whole body: an exception is logged and goes no further, leaving the
// fields already written and skipping the rest.
void BattleProfileController::Init(const C_PlayerState& profile, const Sprite& avatar) try {
    constexpr float kMedalSpacing = 45;
    txtName->text = profile.DisplayName;
    txtClan->text = profile.ClanName;
    txtTrophy->text = std::to_string(profile.Trophy);
    txtWins->text = std::to_string(profile.WinsCount);
    txtWinSeries->text = std::to_string(profile.WinnerSerise);
    AvatarIcon->sprite = avatar;
    medals.Display(profile, kMedalSpacing);
} catch (const std::exception& error) {
    Log::Error("Error in battleProfileController: {}", error.what());
}
