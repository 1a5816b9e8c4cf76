/*
 * Rolls what a chest holds, credits it to the player and puts it in wire form. RollChest makes the
 * random choices and leaves the player untouched; GrantLoot and LootJson then work from the same
 * Loot, so the reveal shows what was rolled. Cards go to kinds the player owns, and AmmoToImprove
 * and PickOwnedTank prefer those that can still rise. The pickers can also be used without a
 * chest.
 */
#include "server/players/loot.h"

#include <algorithm>

#include "server/core/world.h"
#include "server/players/collection.h"
#include "server/players/economy.h"

namespace server {
namespace {

// A batch of rare cards this large is split between two kinds.
constexpr int kTwoRareStacksFrom = 10;

// The owned ammo of a class in random order, leaving out what is at its top level as long as anything is not.
std::vector<int> AmmoToImprove(World& world, const Player& player, Rarity rarity) {
    std::vector<int> owned;
    std::vector<int> improvable;
    for (const auto& [id, ammo] : player.ammo) {
        if (world.tables.ammo.at(id).rarity != rarity) continue;
        owned.push_back(id);
        if (world.tables.AmmoUpgrade(id, ammo.level)) improvable.push_back(id);
    }
    // Falling back to the owned kinds means the result is empty only when the player owns nothing
    // of the class.
    std::vector<int> choice = improvable.empty() ? owned : improvable;
    world.dice.Shuffle(choice);
    return choice;
}

int RollCount(Dice& dice, const CardOdds& odds) {
    // With 2 certain, a batch of 5 and some percent, the result is 2 or 7, never anything between.
    return odds.certain + (dice.Chance(odds.percent) ? odds.batch : 0);
}

// Deals the cards in uneven stacks. Returns how many were dealt: none when the player owns no ammo of the class.
int Deal(World& world, const Player& player, Loot& loot, Rarity rarity, int cards, int stacks) {
    const std::vector<int> kinds = AmmoToImprove(world, player, rarity);
    int left = cards;
    // There are no more stacks than cards or kinds, so no stack comes out empty and kinds is never
    // read past its end. With 0 cards the loop does not run.
    for (int stack = std::min({stacks, cards, static_cast<int>(kinds.size())}); stack > 0; --stack) {
        const int even = left / stack;
        // A stack varies by half around the even share, and the last takes what is left, so
        // rounding loses no card. For 20 cards in 2 stacks the first gets 5 to 15 and the second
        // the rest.
        const int count = stack == 1 ? left : world.dice.Between(even - even / 2, even + even / 2);
        loot.ammoCards[kinds[stack - 1]] = count;
        left -= count;
    }
    return cards - left;
}

std::vector<int> UndiscoveredAmmo(const World& world, const Player& player, int arena) {
    std::vector<int> ids;
    for (const auto& [id, ammo] : world.tables.ammo) {
        if (ammo.arena <= arena && !player.ammo.contains(id)) ids.push_back(id);
    }
    return ids;
}

}  // namespace

Loot RollChest(World& world, const Player& player, ChestType type, int arena) {
    const ChestKind& kind = world.tables.chests.at(type);
    const ChestOdds& odds = kind.In(arena);
    Dice& dice = world.dice;
    Loot loot;
    loot.metal = dice.Between(odds.fromMetal, odds.toMetal);

    int cards = odds.cards;
    // Only cards really dealt come off the total, so a class the player does not own leaves its
    // share to the common cards. Of 50 cards with 1 scarce and 10 rare, 39 are common; without any
    // scarce ammo, 40 are.
    cards -= Deal(world, player, loot, Rarity::Scarce, RollCount(dice, odds.scarce), 1);
    const int rare = RollCount(dice, odds.rare);
    cards -= Deal(world, player, loot, Rarity::Rare, rare, rare < kTwoRareStacksFrom ? 1 : 2);
    Deal(world, player, loot, Rarity::Common, cards, kind.commonStacks);

    if (const int count = RollCount(dice, odds.tank); count > 0) loot.tankCards[PickOwnedTank(world, player)] = count;
    const std::vector<int> undiscovered = UndiscoveredAmmo(world, player, arena);
    // The dice may only pick from a list that has something in it, so the test for empty comes
    // first.
    if (!undiscovered.empty() && dice.Chance(kind.newAmmoPercent)) loot.newAmmo.push_back(dice.Pick(undiscovered));
    return loot;
}

void GrantLoot(Player& player, const Loot& loot) {
    // This may stop at the counter's limit, while LootJson still shows the full amount rolled.
    GrantMetal(player, loot.metal);
    for (const int id : loot.newAmmo) GrantAmmo(player, id);
    for (const auto& [id, count] : loot.ammoCards) GrantAmmoCards(player, id, count);
    for (const auto& [id, count] : loot.tankCards) GrantTankCards(player, id, count);
}

Json LootJson(const World& world, const Loot& loot, int chestId) {
    // The reveal shows the cards in this order, so the best come last.
    Json ammoCards = Json::Object();
    for (const Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Scarce}) {
        for (const auto& [id, count] : loot.ammoCards) {
            if (world.tables.ammo.at(id).rarity != rarity) continue;
            ammoCards.Set(std::to_string(id), {{"Count", count}, {"Type", NameOf(rarity)}});
        }
    }
    Json tankCards = Json::Object();
    for (const auto& [id, count] : loot.tankCards) tankCards.Set(std::to_string(id), {{"Count", count}});
    return {{"ChestId", chestId},
            {"Metal", loot.metal},
            {"AmmoCard", ammoCards},
            {"TankCard", tankCards},
            {"NewAmmo", Json::Array(loot.newAmmo, [](int id) {
                 return Json{{"Id", id}};
             })}};
}

Json OpenChest(World& world, Player& player, ChestType type) {
    const Loot loot = RollChest(world, player, type, ArenaOf(world, player));
    GrantLoot(player, loot);
    return LootJson(world, loot, static_cast<int>(type));
}

int MostMetalIn(const World& world, const Player& player, ChestType type) {
    // The top end of the range that RollChest rolls the metal from.
    return world.tables.chests.at(type).In(ArenaOf(world, player)).toMetal;
}

int PickOwnedAmmo(World& world, const Player& player, Rarity rarity) {
    // A class may come up twice, which does no harm: Scarce tries Scarce, Rare, Common and Scarce
    // again. The first id is a random one because the list is already shuffled.
    for (const Rarity nearest : {rarity, Rarity::Rare, Rarity::Common, Rarity::Scarce}) {
        if (const std::vector<int> ids = AmmoToImprove(world, player, nearest); !ids.empty()) return ids.front();
    }
    return world.tables.ammo.begin()->first;  // for a player with no ammo at all
}

int PickOwnedTank(World& world, const Player& player) {
    std::vector<int> improvable;
    for (const auto& [id, tank] : player.tanks) {
        if (tank.level < world.tables.tanks.at(id).TopLevel()) improvable.push_back(id);
    }
    // With every tank at its top level, the cards go to the selected one.
    return improvable.empty() ? player.selectedTank : world.dice.Pick(improvable);
}

Json ChestOddsJson(const ChestOdds& odds) {
    return {{"FromMetal", odds.fromMetal},
            {"ToMetal", odds.toMetal},
            {"ResourceCount", odds.cards},
            {"GemRequire", odds.gems},
            {"AbsolutelyRareResource", odds.rare.certain},
            {"ProbabilityRareResource", odds.rare.percent},
            {"ProbabilityRareResourceCount", odds.rare.batch},
            {"AbsolutelyScarceResource", odds.scarce.certain},
            {"ProbabilityScarceResource", odds.scarce.percent},
            {"ProbabilityScarceResourceCount", odds.scarce.batch},
            {"AbsolutelyTankCard", odds.tank.certain},
            {"ProbabilityTankCard", odds.tank.percent},
            {"ProbabilityTankCardCount", odds.tank.batch}};
}

}  // namespace server
