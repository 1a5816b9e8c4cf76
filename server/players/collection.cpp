/*
 * Changes and describes what a player owns: ammo, tanks, skins and decks. The grants edit the
 * player's containers directly. Upgrades go through PayUpgrade, which takes cards and money and
 * grants XP, and then raise the level and announce it to the rest of the server. Decks are stored
 * on the selected tank, either checked by StoreDeck or forced by StageHand.
 */
#include "server/players/collection.h"

#include <algorithm>

#include "net/player_terms.h"
#include "server/core/events.h"
#include "server/core/world.h"
#include "server/players/economy.h"

namespace server {
namespace {

// A tank that lags behind the player's best ones catches up for a share of the price.
float PriceShare(const Config& config, const Player& player, int level) {
    // The levels include that of the tank being upgraded.
    std::vector<int> levels;
    for (const auto& tank : player.tanks) levels.push_back(tank.second.level);
    return terms::CatchUpShare(levels, level, config.farBehindPrice, config.behindPrice);
}

// Cards are checked before any money is spent, and SpendMetalOrGems takes nothing when it fails,
// so a refusal leaves the player unchanged. GrantXp may add tanks to the player while the caller
// still holds a reference to one, so the container must keep references valid on insertion.
bool PayUpgrade(World& world, Player& player, int& cards, const Upgrade& price) {
    if (cards < price.cards || !SpendMetalOrGems(world, player, price.metal)) return false;
    cards -= price.cards;
    GrantXp(world, player, price.xp);
    return true;
}

}  // namespace

// An ammo already owned keeps its level and cards.
void GrantAmmo(Player& player, int ammoId) {
    player.ammo.try_emplace(ammoId);
}

void GrantAmmoCards(Player& player, int ammoId, int count) {
    player.ammo[ammoId].cards += count;
}

void GrantTank(Player& player, int tankId) {
    player.tanks.try_emplace(tankId);
}

// Throws for a tank that is not owned, whereas ammo cards create their ammo.
void GrantTankCards(Player& player, int tankId, int count) {
    player.tanks.at(tankId).cards += count;
}

void GrantSkin(Player& player, int tankId, const std::string& skinId) {
    auto& skins = player.tanks.at(tankId).skins;
    if (std::ranges::find(skins, skinId) == skins.end()) skins.push_back(skinId);
}

bool UpgradeAmmo(World& world, Player& player, int ammoId) {
    OwnedAmmo& ammo = player.ammo.at(ammoId);
    // The price is looked up by the current level; no entry means no further upgrade.
    const Upgrade* price = world.tables.AmmoUpgrade(ammoId, ammo.level);
    if (!price || !PayUpgrade(world, player, ammo.cards, *price)) return false;
    // The level rises while the event is built, so listeners get the new one: 4 after an upgrade
    // from 3.
    world.Announce(AmmoUpgraded{player, ammoId, ++ammo.level});
    return true;
}

bool UpgradeTank(World& world, Player& player, int tankId) {
    OwnedTank& tank = player.tanks.at(tankId);
    const TankKind& kind = world.tables.tanks.at(tankId);
    if (tank.level >= kind.TopLevel()) return false;
    // A copy, because the discount is the player's own. The price stands with the level to be
    // reached, hence the test against the top level first.
    Upgrade price = kind.Level(tank.level + 1).price;
    price.metal = terms::DiscountedPrice(price.metal, PriceShare(world.tables.config, player, tank.level));
    if (!PayUpgrade(world, player, tank.cards, price)) return false;
    world.Announce(TankUpgraded{player, tankId, ++tank.level});
    return true;
}

// Nothing is stored until every check has passed. With a payload of 100, ammo weighing 40, 35 and
// 30 adds up to 105 and is refused.
bool StoreDeck(const World& world, Player& player, const std::vector<int>& deck) {
    const TankKind& tank = world.tables.tanks.at(player.selectedTank);
    if (deck.empty() || std::ssize(deck) > tank.deckSlots) return false;
    int weight = 0;
    for (const int id : deck) {
        if (!player.ammo.contains(id) || std::ranges::count(deck, id) > 1) return false;
        weight += world.tables.ammo.at(id).weight;
    }
    if (weight > tank.payload) return false;
    player.tanks.at(player.selectedTank).deck = deck;
    return true;
}

// Skips StoreDeck's limits on purpose of the staged hand: slots, weight and duplicates go
// unchecked. Ammo already owned keeps its level, and computer players keep their own decks.
void StageHand(const World& world, Player& player) {
    const auto& staged = world.options.stagedBattle;
    if (!staged || player.computer) return;
    for (const int id : staged->hand) player.ammo.try_emplace(id);
    player.tanks.at(player.selectedTank).deck = staged->hand;
}

Json OwnedAmmoJson(const Player& player) {
    return Json::Array(player.ammo, [](const auto& owned) {
        return Json{{"AmmoId", owned.first}, {"Level", owned.second.level}, {"CardCount", owned.second.cards}};
    });
}

Json OwnedTankJson(const Player& player, int tankId) {
    const OwnedTank& tank = player.tanks.at(tankId);
    Json json{{"TankId", tankId},
              {"Level", tank.level},
              {"UpdateResource", tank.cards},
              {"skins", tank.skins},
              {"selectedSkin", tank.selectedSkin}};
    // A tank without a stored deck has no "Deck" key at all, rather than an empty array.
    if (!tank.deck.empty()) json.Set("Deck", tank.deck);
    return json;
}

}  // namespace server
