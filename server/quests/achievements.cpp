/*
 * Tracks progress towards achievements, pays their rewards and shows medals on profiles. Progress
 * is partly read off the player and partly summed up in achievement_counts as battles and metal
 * collections are announced. ValueOf hides that difference, and IsReached compares its result with
 * a tier's goal. Claimed tiers are kept in achievement_claims, which decides both what can still
 * be claimed and which medals show.
 */
#include "server/quests/achievements.h"

#include <algorithm>
#include <limits>

#include "server/core/family.h"
#include "server/players/economy.h"

namespace server {
namespace {

const std::vector<Json>& Achievements(const World& world) {
    return world.tables.files.at("achievements").Items();
}

// For the goals that cannot be read off the player.
void Count(World& world, const Player& player, const char* type, int amount) {
    // The first amount makes the row and later ones add to it: 3 and then 2 leave 5. This relies
    // on the primary key over player and type.
    world.db.Run(
        "INSERT INTO achievement_counts VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET count = count + excluded.count",
        {player.id, type, amount});
}

int BestTankLevel(const Player& player) {
    int best = 1;
    for (const auto& [id, tank] : player.tanks) best = std::max(best, tank.level);
    return best;
}

std::int64_t ValueOf(World& world, const Player& player, const std::string& type) {
    if (type == "Wins") return player.wins;
    // Goes by the best trophies, so losing trophies does not undo an arena once reached.
    if (type == "Arena") return world.tables.ArenaAt(player.bestTrophies).id;
    if (type == "TankLevel") return BestTankLevel(player);
    if (type == "BuyedAmmo") return std::ssize(player.ammo);
    if (type == "BuyedTank") return std::ssize(player.tanks);
    if (type == "Building") return LevelOf(world, player);  // the collector grows with its owner
    // The age of the account in ticks of Duration, not in years. IsReached converts the goal to
    // match.
    if (type == "Install") return (world.Now() - player.created).count();
    if (type == "BuyedAvatar") {
        return std::ranges::count_if(player.avatars, [&](int id) { return !world.tables.avatars.at(id).starter; });
    }
    // Any other type is a stored count. One that has never been counted has no row and stands at
    // 0.
    const auto row =
        world.db.One("SELECT count FROM achievement_counts WHERE player = ? AND type = ?", {player.id, type});
    return row ? row->Int64("count") : 0;
}

bool IsReached(World& world, const Player& player, const Json& achievement, const Json& tier) {
    const std::string type = achievement["type"].Text();
    const int goal = tier["goal"].Int();
    // The goal for "Install" is in years, and a chrono year is 31556952 seconds. A goal of 2
    // therefore means 63113904 seconds, expressed in the ticks that ValueOf returns.
    return ValueOf(world, player, type) >= (type == "Install" ? Duration(std::chrono::years(goal)).count() : goal);
}

bool IsClaimed(World& world, const Player& player, const Json& tier) {
    // The tier id stands alone in the claims, so it must be unique across all achievements.
    return world.db
        .One("SELECT 1 FROM achievement_claims WHERE player = ? AND tier = ?", {player.id, tier["id"].Text()})
        .has_value();
}

void CountBattle(World& world, const BattleSettled& battle) {
    if (battle.friendly) return;
    Count(world, battle.player, "Stars", battle.stars);
    Count(world, battle.player, "DestroyedTanks", battle.destroyedEnemy);
    Count(world, battle.player, "Used", battle.shotsFired);
}

// One medal for each achievement: that of its highest claimed tier.
void WriteMedals(World& world, const ProfileWritten& event) {
    Json medals = Json::Array();
    for (const Json& achievement : Achievements(world)) {
        Json best;
        for (const Json& tier : achievement["tiers"].Items()) {
            // A later tier replaces an earlier one, so the tiers must be listed from lowest to
            // highest.
            if (IsClaimed(world, event.player, tier)) best = tier["id"];
        }
        if (achievement["medal"].Bool() && !best.IsNull()) medals.Push(best);
    }
    event.profile.Set("QuestMedals", medals);
}

}  // namespace

void WriteAchievements(World& world, const Player& player, Json& answer) {
    Json values;
    Json reached = Json::Object();
    for (const Json& achievement : Achievements(world)) {
        const std::string type = achievement["type"].Text();
        // Sent as ValueOf gives it, so "Install" goes out in ticks.
        values.Set(type, ValueOf(world, player, type));
        for (const Json& tier : achievement["tiers"].Items()) {
            // Relies on goals that rise from tier to tier. With goals of 10, 50 and 100 and a
            // value of 60, the first two are reached and the third ends the loop.
            if (!IsReached(world, player, achievement, tier)) break;
            // "GetReward" is true once the reward has been taken, not while it is waiting.
            reached.Set(tier["id"].Text(), {{"GetReward", IsClaimed(world, player, tier)}});
        }
    }
    answer.Set("mainQuestValue", values).Set("mainQuestReward", reached);
}

bool ClaimAchievement(World& world, Player& player, const std::string& tierId) {
    for (const Json& achievement : Achievements(world)) {
        for (const Json& tier : achievement["tiers"].Items()) {
            if (tier["id"].Text() != tierId) continue;
            // A tier not yet reached and one already claimed both give false, as does an unknown
            // id at the end, so the caller cannot tell them apart.
            if (!IsReached(world, player, achievement, tier) || IsClaimed(world, player, tier)) return false;
            world.db.Run("INSERT INTO achievement_claims VALUES (?, ?)", {player.id, tierId});
            // A tier may name gems, metal or both; what it leaves out counts as 0.
            GrantGems(player, tier.IntOr("gems", 0));
            GrantMetal(player, tier.IntOr("metal", 0));
            return true;
        }
    }
    return false;
}

void AddAchievements(Family& family) {
    // A count of metal collected grows for as long as the account is played.
    family.Table({"achievement_counts",
                  {{"player", kText}, {"type", kText}, {"count", Whole(0, std::numeric_limits<std::int64_t>::max())}},
                  "PRIMARY KEY (player, type)"});
    // The key allows one claim for each player and tier, so a second insert would fail even if the
    // check in ClaimAchievement were passed over.
    family.Table({"achievement_claims", {{"player", kText}, {"tier", kText}}, "PRIMARY KEY (player, tier)"});
    family.When<BattleSettled>(CountBattle);
    family.When<MetalCollected>(
        [](World& world, const MetalCollected& event) { Count(world, event.player, "MetalCollected", event.amount); });
    family.When<ProfileWritten>(WriteMedals);
}

}  // namespace server
