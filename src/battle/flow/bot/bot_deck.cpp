#include "battle/flow/bot/bot_deck.h"

#include "battle/shot/game_bullet.h"
#include "engine/core/lists.h"
#include "garage/ammo/ammo_records.h"

namespace {

constexpr int kBannedAmmo[] = {0, 6, 26, 28, 65};
constexpr int kStrongAmmo[] = {48, 29, 53, 59, 50, 64, 60, 32, 13};
constexpr int kStrongEnemyTrophies = 2000;
constexpr int kTradingPasses = 3;

}  // namespace

std::vector<BotAmmo> BotAmmoPool(const std::vector<GameBullet>& catalogue, const std::vector<C_PlayerAmmo>& owned,
                                 int enemyTrophy) {
    std::vector<BotAmmo> pool;
    for (const GameBullet& ammo : catalogue) {
        const int id = ammo.bltID.Get();
        if (!Holds(kBannedAmmo, id) && FindBy(owned, &C_PlayerAmmo::AmmoId, id)) pool.push_back({id, ammo.Weight});
    }
    if (enemyTrophy <= kStrongEnemyTrophies) return pool;

    for (const int id : kStrongAmmo) {
        const GameBullet* ammo = FindBy(catalogue, &GameBullet::bltID, id);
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
        if (Count(deck) >= tankDeckCount || ammo.weight > remaining) break;
        deck.push_back(ammo);
        remaining -= ammo.weight;
    }

    for (int pass = 0; pass < kTradingPasses; ++pass) {
        auto candidates = ammoList;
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
