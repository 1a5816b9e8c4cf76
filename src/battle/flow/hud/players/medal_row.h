#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"

class ProfileMedalController;
struct C_PlayerState;

// The medals that a player has earned, side by side around their anchor.
struct MedalRow {
    std::array<Ref<ProfileMedalController>, 3> leaderboardMedals;  // gold, silver, bronze
    std::vector<Ref<ProfileMedalController>> achivementMedals;

    void Display(const C_PlayerState& profile, float spacing) const;
};
