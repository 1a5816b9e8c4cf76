#pragma once

#include <optional>
#include <string>

#include "server/core/family.h"

// What the shop's files share.
namespace server {

const Json& ShopTuning(const World& world);
// "5:0:30"
std::string ClockText(Duration span);
// Adds the wallet's totals to an answer.
Json WithTotals(Json answer, const Player& player);

// What an earlier order of that key gave, so that a repeat is answered alike and granted no second time.
std::optional<Json> FindReceipt(World& world, const Player& player, const std::string& key);
void KeepReceipt(World& world, const Player& player, const std::string& key, const Json& result);

// Each writes its members of the shop's page, and signs up its orders.
void WriteDailyOffers(World& world, const Player& player, Json& shop);
void AddDailyOffers(Family& family);
void WriteVideoPacks(World& world, const Player& player, Json& shop);
void AddVideoPacks(Family& family);
void WriteSkinOffers(World& world, const Player& player, Json& shop);
void AddSkinOffers(Family& family);
void AddGifts(Family& family);

}  // namespace server
