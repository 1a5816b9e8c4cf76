/*
 * Makes up a computer opponent from the rival's level, tank, trophies and streak, and draws the
 * ammo that its deck is built from. The random choices come from the world's dice, within limits
 * that keep the invented figures consistent with each other.
 */
#include "server/battle/bots.h"

#include <algorithm>

#include "server/core/world.h"
#include "server/players/economy.h"

namespace server {
namespace {

constexpr int kTrophySpread = 40;
constexpr int kTanksAheadByLevels = 2;  // a glimpse of what is soon to come
constexpr int kStreakForStrongerBots = 4;
constexpr int kTrophiesPerWin = 14;
constexpr std::size_t kAmmoKinds = 16;

void PickLooks(World& world, Player& bot) {
    std::vector<int> avatars;
    for (const auto& [id, avatar] : world.tables.avatars) {
        if (avatar.starter || avatar.forSale) avatars.push_back(id);
    }
    // The avatar comes first, because it decides which list of names is used.
    bot.avatar = world.dice.Pick(avatars);
    const Json& names = world.tables.files.at("battle")["botNames"];
    bot.name = world.dice.Pick(names[world.tables.avatars.at(bot.avatar).female ? "female" : "male"].Items()).Text();
}

void PickTank(World& world, Player& bot, const Player& rival) {
    std::vector<int> tanks;
    for (const auto& [id, tank] : world.tables.tanks) {
        if (tank.playable && tank.unlockLevel <= LevelOf(world, rival) + kTanksAheadByLevels) tanks.push_back(id);
    }
    bot.selectedTank = world.dice.Pick(tanks);
    const int edge = rival.streak >= kStreakForStrongerBots ? 1 : 0;
    // Against a level 5 tank the bot gets 4 or 5; once the rival's streak reaches 4, it gets 5 or
    // 6. The clamp keeps the level between 1 and the top of the chosen tank, which may be lower
    // than the rival's.
    const int level = rival.Tank().level + edge - world.dice.Between(0, 1);
    bot.tanks[bot.selectedTank].level = std::clamp(level, 1, world.tables.tanks.at(bot.selectedTank).TopLevel());
}

// Each figure rests on those above it, so the order matters. A rival with 25 trophies meets a bot
// with 0 to 65. A best of 150 trophies gives 150 / 14 = 10 wins, plus up to 3. The streaks cannot
// exceed the wins.
void InventCareer(Dice& dice, Player& bot, const Player& rival) {
    bot.xp = rival.xp;
    bot.trophies = dice.Between(std::max(rival.trophies - kTrophySpread, 0), rival.trophies + kTrophySpread);
    bot.bestTrophies = bot.trophies + dice.Between(0, bot.trophies / 10);
    bot.wins = bot.bestTrophies / kTrophiesPerWin + dice.Between(0, 3);
    bot.bestStreak = std::min(bot.wins, dice.Between(2, 8));
    bot.streak = dice.Between(0, bot.bestStreak / 2);
}

}  // namespace

Player InventBot(World& world, const Player& rival) {
    Player bot;
    bot.computer = true;
    bot.displayId = NewDisplayId(world);
    PickLooks(world, bot);
    PickTank(world, bot, rival);
    InventCareer(world.dice, bot, rival);
    return bot;
}

Json BotAmmoJson(World& world, int arena) {
    std::vector<int> ids;
    for (const auto& [id, ammo] : world.tables.ammo) {
        if (ammo.arena <= arena) ids.push_back(id);
    }
    world.dice.Shuffle(ids);
    // Cutting after the shuffle leaves a random choice. The min keeps resize from padding a short
    // list with id 0.
    ids.resize(std::min(ids.size(), kAmmoKinds));
    return Json::Array(ids, [](int id) { return Json{{"AmmoId", id}, {"Level", 1}, {"CardCount", 0}}; });
}

}  // namespace server
