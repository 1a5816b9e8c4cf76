/*
 * Serves the quests dialog and ties its parts together. GetQuests builds one answer to which the
 * daily quests, gifts and achievements each add their own members. OpenQuest hands a claim to
 * either the daily quests or the achievements, and OpenCoinChest trades the coins that quests and
 * gifts pay for a chest.
 */
#include "server/quests/quests.h"

#include "server/core/family.h"
#include "server/players/loot.h"
#include "server/quests/achievements.h"
#include "server/quests/daily_gifts.h"
#include "server/quests/daily_quests.h"

namespace server {
namespace {

// Any other Method is taken for an achievement claim.
constexpr int kDailyQuestMethod = 1;

void GetQuests(const Request& request) {
    const Config& config = request.world.tables.config;
    Json answer{{"coin", request.player.coins},
                {"coinRequire", config.coinsPerChest},
                {"coinsChestType", NameOf(config.coinChest)}};
    WriteDailyQuests(request.world, request.player, answer);
    WriteDailyGifts(request.world, request.player, answer);
    WriteAchievements(request.world, request.player, answer);
    request.Reply("getQuestsComplete", std::move(answer));
}

// The client has shown the reward already, so even a refused claim is answered with the true totals.
void OpenQuest(const Request& request) {
    Player& player = request.player;
    if (request.payload["Method"].Int() == kDailyQuestMethod) {
        ClaimDailyQuest(request.world, player, request.payload["quest"].Text());
        return request.Reply("openQuestComplete", {{"Gem", player.gems}, {"Oil", 0}, {"Metal", player.metal}});
    }
    // The claim runs before the answer is built, so the totals below include its reward.
    const bool paid = ClaimAchievement(request.world, player, request.payload["ItemId"].Text());
    request.Reply("openMainQuestComplete", {{"Gem", player.gems}, {"Metal", player.metal}, {"Status", paid ? 1 : 0}});
}

void OpenCoinChest(const Request& request) {
    const Config& config = request.world.tables.config;
    // Too few coins gives status 0 and leaves the balance alone.
    if (request.player.coins < config.coinsPerChest) return request.Reply("openCoinsChestComplete", {{"status", 0}});
    // Only the price is taken: at 100 coins a chest, a player with 250 keeps 150.
    request.player.coins -= config.coinsPerChest;
    request.Reply("openCoinsChestComplete",
                  {{"status", 1}, {"chestDetail", OpenChest(request.world, request.player, config.coinChest)}});
}

}  // namespace

void AddQuests(Family& family) {
    AddDailyQuests(family);
    AddDailyGifts(family);
    AddAchievements(family);
    family.On("GetQuests", GetQuests);
    family.On("OpenQuest", OpenQuest);
    family.On("OpenCoinsChest", OpenCoinChest);
}

}  // namespace server
