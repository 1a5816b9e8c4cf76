#pragma once

#include <optional>
#include <string>

#include "progression/pass/pass_records.h"

// "7/15": the stars gathered toward the next step.
std::string PassProgressText(int stars);
float PassProgressShare(int stars);

bool IsUnlocked(const PassReward& reward);

// The rewards that are reached and not yet claimed, whether their time has come or not.
int CountReachedRewards(const std::optional<BattlePass>& season, int stars);

// While the player has reached every step that is unlocked: the time at which there is more to play for.
std::optional<DateTime> PassEndedUntil(const std::optional<BattlePass>& season, int stars, DateTime nextSeason);
