#pragma once

#include <string>

#include "net/json.h"
#include "server/tables/tables.h"

// The static tables in the form in which they travel.
namespace server {

Json AmmoAnswer(const Tables& tables);
Json TanksAnswer(const Tables& tables);
Json SkinsAnswer(const Tables& tables);
Json LevelsAnswer(const Tables& tables);
Json ReferralGiftsAnswer(const Tables& tables);
Json AvatarsAnswer(const Tables& tables);
Json ConfigAnswer(const Tables& tables, const std::string& publicAddress);

}  // namespace server
