/*
 * Decides which ammo a bot brings to battle. BotAmmoPool gathers the candidates, and FillDeck
 * picks from them within a card count and a weight limit.
 */
#include "battle/flow/bot/bot_deck.h"

#include "battle/shot/game_bullet.h"
#include "battle/weapons/weapon_table.h"
#include "engine/core/lists.h"
#include "garage/ammo/ammo_records.h"

namespace {

constexpr int kStrongEnemyTrophies = 2000;
constexpr int kTradingPasses = 3;

// What a bot adds against a strong enemy, in the order of its reserve.
std::vector<int> StrongAmmo() {
    std::vector<std::pair<int, int>> reserve;
    for (const auto& [id, weapon] : Weapons()) {
        // A reserve number of 0 or less keeps a weapon out of the list.
        if (weapon.traits.botReserve > 0) reserve.emplace_back(weapon.traits.botReserve, id);
    }
    std::ranges::sort(reserve);
    std::vector<int> ids;
    for (const auto& [order, id] : reserve) ids.push_back(id);
    return ids;
}

}  // namespace

std::vector<BotAmmo> BotAmmoPool(const std::vector<GameBullet>& catalogue, const std::vector<C_PlayerAmmo>& owned,
                                 int enemyTrophy) {
    std::vector<BotAmmo> pool;
    for (const GameBullet& ammo : catalogue) {
        const int id = ammo.bltID.Get();
        if (!TraitsOf(id).botNever && FindBy(owned, &C_PlayerAmmo::AmmoId, id)) pool.push_back({id, ammo.Weight});
    }
    // The limit itself doesn't count as strong: 2000 trophies add nothing, 2001 do.
    if (enemyTrophy <= kStrongEnemyTrophies) return pool;

    for (const int id : StrongAmmo()) {
        const GameBullet* ammo = FindBy(catalogue, &GameBullet::bltID, id);
        // Reserve ammo needn't be owned, but it must be in the catalogue, and it is skipped if the
        // pool has it already.
        if (ammo && !FindBy(pool, &BotAmmo::id, id)) pool.push_back({id, ammo->Weight});
    }
    return pool;
}

std::vector<BotAmmo> FillDeck(const std::vector<BotAmmo>& ammoList, int tankDeckCount, int tankPayload) {
    std::vector<BotAmmo> deck;
    int remaining = tankPayload;

    auto lightestFirst = ammoList;
    std::ranges::stable_sort(lightestFirst, std::less{}, &BotAmmo::weight);
    for (const BotAmmo& ammo : lightestFirst) {
        // The list is sorted, so once one card is too heavy the rest are as well.
        if (Count(deck) >= tankDeckCount || ammo.weight > remaining) break;
        deck.push_back(ammo);
        remaining -= ammo.weight;
    }

    // With weights 10, 20, 30 and 40, two places and a payload of 45, the deck starts as 10 and 20
    // with 15 left. Card 40 costs too much extra, but 30 replaces 20, leaving 5.
    for (int pass = 0; pass < kTradingPasses; ++pass) {
        auto candidates = ammoList;
        // Rebuilt on each pass, since a card traded away becomes a candidate again.
        std::erase_if(candidates, [&](const BotAmmo& ammo) { return FindBy(deck, &BotAmmo::id, ammo.id); });
        std::ranges::stable_sort(candidates, std::greater{}, &BotAmmo::weight);
        for (const BotAmmo& candidate : candidates) {
            BotAmmo* traded = FindIf(deck, [&](const BotAmmo& card) {
                return card.weight < candidate.weight && candidate.weight - card.weight <= remaining;
            });
            if (!traded) continue;
            remaining -= candidate.weight - traded->weight;
            *traded = candidate;
        }
    }
    return deck;
}
