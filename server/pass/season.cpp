/*
 * Derives battle pass seasons from the clock and the "pass" table, and hands out their rewards.
 * Current turns the time into a season number, and start, unlock times, avatar and theme all
 * follow from that number, so nothing about a season is stored. Season::Reward describes a reward,
 * and GrantPassReward takes that description, changes the player and returns what was given.
 */
#include "server/pass/season.h"

#include <fmt/core.h>

#include <algorithm>

#include "server/core/world.h"
#include "server/players/collection.h"
#include "server/players/economy.h"
#include "server/players/loot.h"

namespace server {
namespace {

using std::chrono::days;

constexpr std::chrono::sys_days kFirstSeason{std::chrono::January / 6 / 2025};  // a Monday

// A change of seasonDays moves the boundaries of past seasons too, while stored stars and claims
// keep their season numbers.
days SeasonLength(const World& world) {
    return days(world.tables.files.at("pass")["seasonDays"].Int());
}

// Every season has another of the avatars that otherwise cost gems.
int AvatarOfSeason(const Tables& tables, int season) {
    std::vector<int> forSale;
    for (const auto& [id, avatar] : tables.avatars) {
        if (avatar.forSale && !avatar.starter) forSale.push_back(id);
    }
    // With 5 such avatars, seasons 7 and 12 both get index 2. The table must hold at least one,
    // and adding one shifts the avatars of other seasons.
    return forSale.at(season % forSale.size());
}

// The chest is opened at once, and its content goes into the reply.
Json GrantChest(World& world, Player& player, const std::string& name) {
    return {{"Name", "Chest"}, {"ChestId", name}, {"ChestContent", OpenChest(world, player, ChestTypeNamed(name))}};
}

Json GrantRandomAmmo(World& world, Player& player, Rarity rarity, int count) {
    const int id = PickOwnedAmmo(world, player, rarity);
    GrantAmmoCards(player, id, count);
    return {{"Name", fmt::format("{}Resource", NameOf(rarity))}, {"Count", count}, {"Id", id}};
}

}  // namespace

// Keeps references to the world and its table, so a Season must not outlive the world.
Season::Season(const World& world, int number) : id(number), world_(world), table_(world.tables.files.at("pass")) {}

// The division drops the fraction and numbers start at 1: with seasons of 28 days, day 30 gives 30
// / 28 = 1, so season 2. Times before the first season count as season 1.
Season Season::Current(const World& world) {
    return {world, std::max(static_cast<int>((world.Now() - kFirstSeason) / SeasonLength(world)), 0) + 1};
}

Time Season::Start() const {
    return kFirstSeason + (id - 1) * SeasonLength(world_);
}

int Season::Steps() const {
    return static_cast<int>(table_["steps"].Size());
}

// Steps count from 1 but the table from 0. The step must be within 1 to Steps(); callers check
// that.
Time Season::UnlockTime(int step) const {
    return Start() + days(table_["steps"][step - 1]["day"].Int());
}

// Works on a copy, since the table is shared by all seasons and the avatar differs between them.
// Showing and claiming both come through here, so they agree on the avatar.
Json Season::Reward(int step, bool premium) const {
    Json reward = table_["steps"][step - 1][premium ? "premium" : "free"];
    if (reward["Type"].Text() == "Avatar") reward.Set("Value", AvatarOfSeason(world_.tables, id));
    return reward;
}

Json Season::Presentation() const {
    const Json& theme = table_["themes"][id % table_["themes"].Size()];
    const std::string poster = fmt::format("{}/pass/{}.png", world_.options.publicAddress, theme["poster"].Text());
    // The game shows the poster alone, but ignores a presentation that lacks the other two pictures.
    return {{"posterURL", poster},         {"backURL", poster},           {"foreENURL", poster},
            {"titleEN", theme["titleEN"]}, {"titleFA", theme["titleFA"]}, {"titleKO", theme["titleKO"]}};
}

Json GrantPassReward(World& world, Player& player, const Json& reward) {
    const std::string type = reward["Type"].Text();
    if (type == "Chest") return GrantChest(world, player, reward["ChestId"].Text());
    // Read only after the chest case, because a chest has a "ChestId" in place of a "Value".
    const int value = reward["Value"].Int();
    if (type == "RandomAmmo1") return GrantRandomAmmo(world, player, Rarity::Common, value);
    if (type == "RandomAmmo2") return GrantRandomAmmo(world, player, Rarity::Rare, value);
    if (type == "RandomAmmo3") return GrantRandomAmmo(world, player, Rarity::Scarce, value);
    if (type == "RandomTankCard") {
        const int id = PickOwnedTank(world, player);
        GrantTankCards(player, id, value);
        return {{"Name", "Tank"}, {"Count", value}, {"Id", id}};
    }
    if (type == "Avatar") {
        player.avatars.insert(value);
        return {{"Name", type}, {"AvatarId", value}};
    }
    (type == "Gem" ? GrantGems : GrantMetal)(player, value);
    // Every type not matched above, other than "Gem", is paid out as metal.
    return {{"Name", type}, {"Count", value}};
}

}  // namespace server
