#pragma once

#include <vector>

#include "ui/kit/place.h"

class ProfileMedalController;

// Medals start out grey. `rank` is 1 to 3.
ProfileMedalController& AddLeaderboardMedal(Object& parent, int rank, kit::Place place);
// One for each family of achievements, all at the same place: for a grid, or for the owner to arrange.
std::vector<Ref<ProfileMedalController>> AddAchievementMedals(Object& parent, kit::Place place);
