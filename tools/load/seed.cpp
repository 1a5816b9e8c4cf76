/*
 * Fills a data folder by running a GameServer in this process and calling the server's own
 * functions inside its transactions, with no socket. Players are made first and collected in one
 * list, in the order of their numbers; clans then take consecutive slices of that list, so they
 * depend on the players being there. The GameServer is gone when SeedPlayers returns, which leaves
 * the folder free to be copied.
 */
#include "tools/load/seed.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "server/clans/roster.h"
#include "server/core/world.h"
#include "server/game_server.h"
#include "server/players/collection.h"
#include "server/players/economy.h"
#include "server/tutorial/tutorial.h"

namespace load {
namespace {

constexpr int kPerTransaction = 500;
constexpr int kMostTrophies = 4000;

// The cheapest owned ammo first, for as long as the tank carries it.
std::vector<int> FittingDeck(const server::World& world, const server::Player& player) {
    const auto& tank = world.tables.tanks.at(player.selectedTank);
    std::vector<int> owned;
    for (const auto& [id, ammo] : player.ammo) owned.push_back(id);
    std::ranges::sort(owned, {}, [&](int id) { return world.tables.ammo.at(id).weight; });
    std::vector<int> deck;
    int weight = 0;
    for (const int id : owned) {
        const int more = world.tables.ammo.at(id).weight;
        // Stopping at the first ammo that does not fit is enough, since all later ones weigh at
        // least as much. With a payload of 6 and weights 2, 3 and 4, the deck takes 2 and 3 and
        // stops at 4.
        if (std::ssize(deck) == tank.deckSlots || weight + more > tank.payload) break;
        deck.push_back(id);
        weight += more;
    }
    return deck;
}

void AddPlayer(server::World& world, int number, std::vector<StoredPlayer>& made) {
    server::Player& player = server::CreatePlayer(world, fmt::format("Player {}", number), 1);
    while (player.InTutorial()) server::CompleteTutorialStep(world, player);
    server::ChangeTrophies(player, world.dice.Between(0, kMostTrophies));
    std::vector<int> deck = FittingDeck(world, player);
    if (!server::StoreDeck(world, player, deck)) throw std::runtime_error("no deck fits the first tank");
    made.push_back({player.id, std::move(deck)});
}

// The first member becomes the leader and the rest plain members, so the slice must not be empty
// if the clan is to have a leader.
void AddClan(server::World& world, int number, const std::vector<StoredPlayer>& members) {
    const int clan = server::FoundClan(world, {.name = fmt::format("Clan {}", number), .province = "1"});
    auto rank = server::Rank::Leader;
    for (const StoredPlayer& member : members) {
        server::StoreMember(world, {member.id, clan, rank});
        rank = server::Rank::Member;
    }
}

}  // namespace

std::vector<StoredPlayer> SeedPlayers(const std::filesystem::path& dataFolder, const std::filesystem::path& assets,
                                      int players, int clans) {
    server::GameServer game({.dataFolder = dataFolder, .assetsFolder = assets, .log = [](auto, const auto&) {}});
    std::vector<StoredPlayer> made;
    made.reserve(players);
    while (std::ssize(made) < players) {
        game.Transact([&](server::World& world) {
            // Counts from what is already made, so 1200 players take three transactions of 500,
            // 500 and 200.
            const int last = std::min<int>(players, std::ssize(made) + kPerTransaction);
            for (int number = std::ssize(made) + 1; number <= last; ++number) AddPlayer(world, number, made);
        });
    }
    // Half the players belong to a clan, those online among them.
    const int members = clans > 0 ? std::clamp(players / 2 / clans, 1, server::kClanSize) : 0;
    for (int first = 0; first < clans;) {
        game.Transact([&](server::World& world) {
            for (const int last = std::min(clans, first + kPerTransaction); first < last; ++first) {
                // Clan number 3 has first = 2 and, at 5 members each, takes the places 10 to 14.
                // Both ends are held within the list, so the last clan may be smaller.
                const auto begin = made.begin() + std::min<int>(std::ssize(made), first * members);
                const auto end = begin + std::min<int>(made.end() - begin, members);
                if (begin == end) {
                    first = clans;  // too few players for more clans
                    return;
                }
                AddClan(world, first + 1, {begin, end});
            }
        });
    }
    return made;
}

}  // namespace load
