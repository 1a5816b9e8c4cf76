/*
 * Fits a bot's ammo to the trophies of the player it meets, in two separate steps. ChooseBotAmmo
 * filters the offer by the traits of each ammo, and DrawBotAmmoLevels then overwrites levels in
 * place with random ones from the trophy bracket. Both go by trophies, but the filter's limits are
 * constants of their own and do not follow the bracket table.
 */
#include "core/pages/bot_ammo.h"

#include "battle/weapons/weapon_table.h"
#include "core/state/cache.h"
#include "engine/core/random.h"

namespace {

constexpr int kLastBeginnerTrophy = 450;
constexpr int kLastRegularTrophy = 1800;

struct Levels {
    int lowest;
    int highest;

    // The bound passed is one past highest: {2, 3} asks for Range(2, 4), and {1, 1} for Range(1,
    // 2).
    int Draw() const { return Random::Range(lowest, highest + 1); }
};

struct Bracket {
    int fromTrophies;
    Levels light;
    Levels medium;
    Levels heavy;
};

// clang-format off
constexpr Bracket kBrackets[] = {
    {   0, { 2,  3}, { 1,  2}, { 1,  1}},
    { 300, { 3,  5}, { 2,  3}, { 2,  2}},
    { 600, { 4,  6}, { 3,  4}, { 3,  3}},
    { 900, { 6,  7}, { 4,  7}, { 4,  6}},
    {1200, { 7,  7}, { 5,  7}, { 5,  6}},
    {1500, { 8, 11}, { 6,  7}, { 6,  6}},
    {1800, { 9, 12}, { 7,  8}, { 7,  7}},
    {2100, {11, 14}, { 8,  9}, { 8,  8}},
    {2400, {12, 14}, { 9, 12}, { 9, 11}},
    {2700, {13, 14}, {10, 12}, {10, 11}},
    {3000, {14, 17}, {11, 14}, {11, 12}},
    {3500, {15, 18}, {12, 15}, {12, 13}},
    {4000, {16, 19}, {13, 16}, {12, 14}},
    {5000, {17, 19}, {14, 16}, {13, 14}},
};
// clang-format on

const Bracket& BracketOf(int trophies) {
    // The last row reached wins, so kBrackets must stay in ascending order: 1000 trophies pass 0,
    // 300, 600 and 900 and end on the 900 row. Trophies below zero keep the first row.
    const Bracket* reached = kBrackets;
    for (const Bracket& bracket : kBrackets) {
        if (trophies >= bracket.fromTrophies) reached = &bracket;
    }
    return *reached;
}

// Both limits belong to the lower side: 450 is still a beginner and 1800 not yet an expert, so
// from 451 to 1800 nothing is left out.
bool IsLeftOut(int ammoId, int trophies) {
    if (trophies <= kLastBeginnerTrophy) return TraitsOf(ammoId).notAgainstBeginners;
    return trophies > kLastRegularTrophy && TraitsOf(ammoId).notAgainstExperts;
}

}  // namespace

std::vector<C_PlayerAmmo> ChooseBotAmmo(const std::vector<C_PlayerAmmo>& offered, int trophies) {
    std::vector<C_PlayerAmmo> chosen;
    for (C_PlayerAmmo ammo : offered) {
        if (IsLeftOut(ammo.AmmoId, trophies)) continue;
        // The loop variable is a copy, so raising a level below 1 leaves the offered list as it
        // was.
        ammo.Level = std::max(ammo.Level, 1);
        chosen.push_back(ammo);
    }
    return chosen;
}

void DrawBotAmmoLevels(std::vector<C_PlayerAmmo>& ammo, int trophies, const Cache& tables) {
    const Bracket& bracket = BracketOf(trophies);
    for (C_PlayerAmmo& entry : ammo) {
        // All three classes draw for every entry, whichever it takes, so that later draws do not hang on its class.
        const int light = bracket.light.Draw();
        const int medium = bracket.medium.Draw();
        const int heavy = bracket.heavy.Draw();
        const GameBullet* definition = tables.GetBullet(entry.AmmoId);
        // An id without a definition counts as None, and its entry keeps its level.
        switch (definition ? definition->type : AmmoType::None) {
            case AmmoType::Ligh: entry.Level = light; break;
            case AmmoType::Medium: entry.Level = medium; break;
            case AmmoType::Heavy: entry.Level = heavy; break;
            default: break;
        }
    }
}
