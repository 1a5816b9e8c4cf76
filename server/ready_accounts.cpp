/*
 * Builds accounts in stages, each on top of the one before: a newcomer is signed up and led
 * through tutorial steps, a beginner is a newcomer with no steps left, and a veteran is a beginner
 * topped up with levels, trophies, money and items. All changes run inside server.Transact, and
 * only the id is handed out.
 */
#include "server/ready_accounts.h"

#include "server/core/world.h"
#include "server/game_server.h"
#include "server/players/collection.h"
#include "server/players/economy.h"
#include "server/tutorial/tutorial.h"

namespace server {
namespace {

constexpr int kVeteranLevel = 20;
constexpr int kVeteranMetal = 200'000;
constexpr int kVeteranGems = 20'000;
constexpr int kVeteranCards = 200;
constexpr int kVeteranAmmoLevel = 7;
constexpr int kVeteranTankLevel = 8;

void GiveEveryAmmo(World& world, Player& player) {
    for (const auto& [id, ammo] : world.tables.ammo) {
        // The cards come first, because at() on the next line throws for an ammo the player does
        // not have.
        GrantAmmoCards(player, id, kVeteranCards);
        player.ammo.at(id).level = kVeteranAmmoLevel;
    }
}

void GiveEveryTank(World& world, Player& player) {
    for (const auto& [id, tank] : world.tables.tanks) {
        if (!tank.playable) continue;
        GrantTank(player, id);
        GrantTankCards(player, id, kVeteranCards);
        player.tanks.at(id).level = kVeteranTankLevel;
    }
    for (const Skin& skin : world.tables.skins) GrantSkin(player, skin.tankId, skin.id);
}

}  // namespace

// With tutorialStep 3 the player ends up standing at step 3, with that step still to do.
std::string CreateNewcomer(GameServer& server, int tutorialStep, const std::string& name) {
    std::string id;
    server.Transact([&](World& world) {
        Player& player = CreatePlayer(world, name, 1);
        while (player.InTutorial() && player.tutorialStep < tutorialStep) CompleteTutorialStep(world, player);
        id = player.id;
    });
    return id;
}

std::string CreateBeginner(GameServer& server, const std::string& name) {
    return CreateNewcomer(server, kTutorialDone, name);
}

std::string CreateVeteran(GameServer& server, const std::string& name) {
    std::string id = CreateBeginner(server, name);
    server.Transact([&](World& world) {
        Player& player = world.players.Get(id);
        const auto& arenas = world.tables.arenas;
        // Grants only the difference, since the tutorial may have given some already: a goal of
        // 5000 with 120 in hand grants 4880.
        GrantXp(world, player, world.tables.Level(kVeteranLevel).firstXp - player.xp);
        // The top of the last arena but one, index 8 of ten, is the way into the last. At least
        // two arenas are needed.
        ChangeTrophies(player, arenas.at(arenas.size() - 2).maxTrophies);
        // Read after GrantXp, so anything that brought is counted in the total.
        GrantMetal(player, kVeteranMetal - player.metal);
        GrantGems(player, kVeteranGems - player.gems);
        GiveEveryAmmo(world, player);
        GiveEveryTank(world, player);
    });
    return id;
}

}  // namespace server
