/*
 * Turns the static tables into the JSON answers that a client reads. Each public function takes
 * all the tables and builds one answer, with helpers in the unnamed namespace for the shape of a
 * single row or of one table. Nothing is kept between calls and the tables are only read, so the
 * functions can be called in any order. Keys are part of the wire format, and some ids and levels
 * are counted from a row's position, so the order of rows in the tables matters as much as their
 * content.
 */
#include "server/catalogue/table_answers.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/players/loot.h"

namespace server {
namespace {

// The damage figures travel as one string, not as an array: 10 and 12 become "10,12".
Json AmmoJson(const std::pair<const int, AmmoKind>& row) {
    const auto& [id, ammo] = row;
    return {{"Id", id},
            {"Name", ammo.name},
            {"PowerType", ammo.rarity},
            {"Group", ammo.element},
            {"LevelRequire", ammo.arena},
            {"Weight", ammo.weight},
            {"Damage", fmt::to_string(fmt::join(ammo.damage, ","))},
            {"RageRatio", ammo.rageRatio}};
}

// A class whose levels have run out keeps its last multiplier.
Json MultipliersJson(const Tables& tables) {
    // The common class decides how many rows there are, so a class with more levels than it would
    // be cut short. For one with fewer, the index stops at its last entry: with 3 multipliers,
    // level 5 reads index min(5, 3) - 1 = 2. A class with no multipliers would make that index
    // wrap round, and at() would throw.
    Json rows = Json::Array();
    for (std::size_t level = 1; level <= tables.ammoGrowth.at(Rarity::Common).multipliers.size(); ++level) {
        Json row{{"Level", level}};
        for (const auto& [rarity, growth] : tables.ammoGrowth) {
            const float multiplier = growth.multipliers.at(std::min(level, growth.multipliers.size()) - 1);
            row.Set(fmt::format("Type{}", static_cast<int>(rarity)), multiplier);
        }
        rows.Push(row);
    }
    return rows;
}

// Turns the table on its side: the upgrades are stored by class, but a row of the answer holds one
// level with an entry for each class that reaches it. A class that ends early is simply missing
// from the later rows, unlike in the multipliers.
Json UpgradesJson(const Tables& tables) {
    std::vector<Json> rows;
    for (const auto& [rarity, growth] : tables.ammoGrowth) {
        for (std::size_t i = 0; i < growth.upgrades.size(); ++i) {
            // A row is added when a class first goes beyond the rows made so far, so the classes
            // may differ in length. The first upgrade leads from level 1 to 2, hence index 0 is
            // labelled level 2.
            if (i == rows.size()) rows.push_back({{"Level", i + 2}});
            const auto& [cards, metal, xp] = growth.upgrades[i];
            rows[i].Set(NameOf(rarity), {{"CardRequire", cards}, {"MetalRequire", metal}, {"EarnExp", xp}});
        }
    }
    return rows;
}

Json RageJson(const Tables& tables) {
    Json rows = Json::Array();
    // The size is read before the push, so the ids count from 0 in table order.
    for (const auto& [from, to] : tables.rageLevels) rows.Push({{"Id", rows.Size()}, {"From", from}, {"To", to}});
    return rows;
}

// Mixes what depends on the level, such as health, damage and price, with what is the same at all
// levels of the tank, such as class, unlock level and deck slots. The latter are repeated in each
// of the tank's rows.
Json TankJson(int id, const TankKind& tank, int level) {
    const TankLevel& row = tank.Level(level);
    return {{"Id", id},
            {"Level", level},
            {"Type", NameOf(tank.tankClass)},
            {"LevelRequire", tank.unlockLevel},
            {"MaxHealth", row.health},
            {"Damage", row.damage},
            {"Fuel", row.fuel},
            {"PTFuel", row.fuelPerTurn},
            {"Degree", row.climb},
            {"Speed", row.speed},
            {"AmmoCount", tank.deckSlots},
            {"AmmoWeight", tank.payload},
            {"ViewBattleAmmoCount", tank.handSize},
            {"ResourceRequire", row.price.cards},
            {"MetalRequire", row.price.metal},
            {"EarnExp", row.price.xp}};
}

// "$XP%1:0:50!2:51:125"
std::string CompactXpLevels(const Tables& tables) {
    // Each level becomes "level:first:last" and the levels are joined by "!", with none after the
    // last. A client has to split the string in the same way, so the order of the three numbers is
    // fixed.
    std::vector<std::string> rows;
    for (const XpLevel& row : tables.levels)
        rows.push_back(fmt::format("{}:{}:{}", row.level, row.firstXp, row.lastXp));
    return fmt::format("$XP%{}", fmt::join(rows, "!"));
}

Json BuildingsJson(const XpLevel& row) {
    return {{"Exp", row.level},
            {"CollectInHour1", row.collector.perHour},
            {"Storage1", row.collector.storage},
            {"CollectInHour2", row.ironMill.perHour},
            {"Storage2", row.ironMill.storage}};
}

// The client insists on the bombardment values, and does nothing with them.
Json ArenaJson(const Arena& arena) {
    return {{"Id", arena.id},
            {"Max", arena.maxTrophies},
            {"DestroyReward", Json{{"Metal", arena.destroyReward}}},
            {"Bombardment", Json{{"Yellow", 0}, {"Red", 0}, {"Purple", 0}}}};
}

// Arenas are numbered from 1 by their place in the list, since the size is read before the push.
// Leaving one out in the middle would shift the numbers of those after it.
Json ChestJson(const std::pair<const ChestType, ChestKind>& row) {
    const auto& [type, chest] = row;
    Json content = Json::Array();
    for (const ChestOdds& odds : chest.arenas) {
        Json arena = ChestOddsJson(odds);
        arena.Set("Arena", content.Size() + 1);
        content.Push(arena);
    }
    return {{"Type", NameOf(type)}, {"OpenTime", chest.unlockHours}, {"Content", content}};
}

// Flattens one achievement into its tiers, and copies the type, order and medal into each of them.
// The key of the goal is itself data: with a goalKey of "Wins" and a goal of 10, the content
// begins with "Wins": 10. A reward that the tier does not name is sent as 0.
Json AchievementJson(const Json& achievement) {
    const Json tiers = Json::Array(achievement["tiers"].Items(), [&](const Json& tier) {
        const Json content{{achievement["goalKey"].Text(), tier["goal"]},
                           {"MetalReward", tier.IntOr("metal", 0)},
                           {"GemReward", tier.IntOr("gems", 0)}};
        return Json{{"Id", tier["id"]},
                    {"Type", achievement["type"]},
                    {"Order", achievement["order"]},
                    {"Medal", achievement["medal"]},
                    {"Content", content}};
    });
    return {{"Items", tiers}};
}

// A row yields exactly one gift, and the order of the checks decides which: a chest goes before
// gems, and metal is what remains. A row that has both a chest and gems is therefore sent as a
// chest alone.
Json ReferralGiftJson(const Json& row) {
    const auto gift = [&](const char* type, const char* key) {
        return Json{{"XPLevel", row["level"]},
                    {"GiftType", type},
                    {"GiftValue", row[key]},
                    {"HasTank", row.BoolOr("tankKey", false)}};
    };
    if (row.Has("chest")) return gift("Chest", "chest");
    return row.Has("gems") ? gift("Gem", "gems") : gift("Metal", "metal");
}

Json AvatarJson(const std::pair<const int, Avatar>& row) {
    const auto& [id, avatar] = row;
    return {{"Id", id},
            {"GemRequire", avatar.gems},
            {"MetalRequire", 0},
            {"NonBuyable", !avatar.forSale},
            {"IsFemale", avatar.female}};
}

}  // namespace

// "Value" and "AmmoLevel" both come from the growth of the classes, but the first starts at level
// 1 and the second at level 2, the first that can be bought.
Json AmmoAnswer(const Tables& tables) {
    return {{"Ammo", Json::Array(tables.ammo, AmmoJson)},
            {"Value", MultipliersJson(tables)},
            {"Rage", RageJson(tables)},
            {"AmmoLevel", UpgradesJson(tables)}};
}

// One flat list with a row for each level of each tank, the top level included: two tanks of 3
// levels make 6 rows.
Json TanksAnswer(const Tables& tables) {
    Json rows = Json::Array();
    for (const auto& [id, tank] : tables.tanks) {
        for (int level = 1; level <= tank.TopLevel(); ++level) rows.Push(TankJson(id, tank, level));
    }
    return {{"Available", rows}};
}

// The file lists skins one by one, while the answer groups them by tank and then by skin id. A
// tank without skins does not appear at all.
Json SkinsAnswer(const Tables& tables) {
    std::map<int, Json> skinsOfTank;
    for (const Json& skin : tables.files.at("skins").Items()) {
        skinsOfTank[skin["tank"].Int()].Set(
            skin["id"].Text(), {{"name", skin["name"]}, {"rarity", skin["rarity"]}, {"changes", skin["changes"]}});
    }
    Json tanks = Json::Object();
    for (const auto& [id, skins] : skinsOfTank) tanks.Set(std::to_string(id), {{"Skins", skins}});
    return {{"skins", tanks}};
}

// The levels table is sent twice: as experience bounds in the compact string, and as the output of
// the two buildings.
Json LevelsAnswer(const Tables& tables) {
    return {{"l", CompactXpLevels(tables)},
            {"a", Json::Array(tables.arenas, ArenaJson)},
            {"c", Json::Array(tables.chests, ChestJson)},
            {"m", Json::Array(tables.files.at("achievements").Items(), AchievementJson)},
            {"metalCollector", Json::Array(tables.levels, BuildingsJson)}};
}

// The answer is a bare array, where the other answers are objects.
Json ReferralGiftsAnswer(const Tables& tables) {
    return Json::Array(tables.files.at("referral_gifts").Items(), ReferralGiftJson);
}

Json AvatarsAnswer(const Tables& tables) {
    return {{"Available", Json::Array(tables.avatars, AvatarJson)}};
}

Json ConfigAnswer(const Tables& tables, const std::string& publicAddress) {
    const Config& config = tables.config;
    // The percentages share one object with the increase, under keys made from the class name: a
    // class named "Light" would be sent as "LightTank".
    Json cardReturn{{"IncAfterFirst", config.cardReturnIncrease}};
    for (const auto& [tankClass, percent] : config.cardReturnPercent) {
        cardReturn.Set(fmt::format("{}Tank", NameOf(tankClass)), percent);
    }
    const Json settings{{"MinExp", config.clanMinXp},
                        {"NewClanMetalReq", config.clanMetalPrice},
                        {"HealthDownOnZiroAmmo", cardReturn},
                        {"NoFireTreshold", config.noFireThreshold},
                        {"ReferralTankKeysRequire", config.referralTankKeys},
                        {"EnterReferIdGift", Json{{"Type", "Gem"}, {"Value", config.inviteCodeGems}}},
                        {"InstagramGiftGem", config.followGiftGems},
                        {"TankLevelupDiscountMul1", config.farBehindPrice},
                        {"TankLevelupDiscountMul2", config.behindPrice},
                        {"AllSkinImagesURL", publicAddress + "/skins"},
                        {"NewSkinImagesURL", publicAddress + "/skins"}};
    return {{"ClanSetting", settings}};
}

}  // namespace server
