/*
 * Creates players and keeps their balances: metal, gems, XP, trophies, the daily count of metal
 * rewards and the inbox. Additions go through AddUpTo and payments through Spend, which hold the
 * totals between 0 and a limit. Level and arena are not stored but looked up from XP and trophies,
 * so GrantXp must deal with whatever a new level brings: it banks production before the XP changes
 * and grants tanks after.
 */
#include "server/players/economy.h"

#include <algorithm>

#include "net/player_terms.h"
#include "net/typed_text.h"
#include "server/core/world.h"
#include "server/home_base/production.h"
#include "server/players/collection.h"
#include "server/tutorial/tutorial.h"

namespace server {
namespace {

constexpr std::size_t kInboxSize = 50;

constexpr int kIdLength = 32;  // hexadecimal digits: 128 bits
constexpr int kDisplayIdLength = 7;
constexpr std::string_view kUnmistakableLetters = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";

// Adds in 64 bits, so the sum cannot overflow before it is clamped. The amount may be negative: 5
// with -8 becomes 0.
void AddUpTo(int limit, int& total, int amount) {
    total = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{total} + amount, 0, limit));
}

// A negative price is refused, as subtracting it would raise the total.
bool Spend(int& total, int price) {
    if (price < 0 || total < price) return false;
    total -= price;
    return true;
}

Player WithUnusedIds(World& world) {
    Player player;
    do {
        player.id = world.dice.Token(kIdLength);
    } while (world.players.Find(player.id));
    player.displayId = NewDisplayId(world);
    return player;
}

// Goes through all tanks up to the level, so a jump over several levels misses none, and tanks
// already owned stay as they are.
void GrantTanksOfLevel(const World& world, Player& player) {
    for (const auto& [id, tank] : world.tables.tanks) {
        if (tank.playable && tank.unlockLevel <= LevelOf(world, player)) GrantTank(player, id);
    }
}

}  // namespace

std::string NewDisplayId(World& world) {
    std::string id;
    do {
        id = world.dice.Token(kDisplayIdLength, kUnmistakableLetters);
    } while (world.players.FindByDisplayId(id));
    return id;
}

Player& CreatePlayer(World& world, const std::string& name, int avatar) {
    // The reference is to the player held by the world, so the rest of the setup edits it in
    // place.
    Player& player = world.players.Add(WithUnusedIds(world));
    player.name = net::CleanText(name, kPlayerNameLength);  // as a sign-up has it, whoever made the account
    player.created = world.Now();
    for (const auto& [id, picture] : world.tables.avatars) {
        if (picture.starter) player.avatars.insert(id);
    }
    // Only starter avatars are owned at this point, so a request for another falls back to the
    // first starter. There must be at least one.
    player.avatar = player.avatars.contains(avatar) ? avatar : *player.avatars.begin();
    GrantTanksOfLevel(world, player);
    // Needs the tanks granted just before; the starting level must unlock at least one playable
    // tank.
    player.selectedTank = player.tanks.begin()->first;

    // The first battle is fought before the account exists.
    player.tutorialStep = world.tables.tutorial.begin()->first;
    CompleteTutorialStep(world, player);
    world.players.StoreChanged();
    return player;
}

// Metal above the limit is lost; HasRoomForMetal tells beforehand whether an amount fits.
void GrantMetal(Player& player, int amount) {
    AddUpTo(kCounterLimit, player.metal, amount);
}

void GrantGems(Player& player, int amount) {
    AddUpTo(kCounterLimit, player.gems, amount);
}

bool HasRoomForMetal(const Player& player, int amount) {
    return std::int64_t{player.metal} + amount <= kCounterLimit;
}

bool SpendMetal(Player& player, int price) {
    return Spend(player.metal, price);
}

bool SpendGems(Player& player, int price) {
    return Spend(player.gems, price);
}

// With 300 metal and a price of 500, the missing 200 is converted to gems. Metal is emptied only
// after the gems are paid, so a failure changes nothing.
bool SpendMetalOrGems(const World& world, Player& player, int price) {
    if (price <= player.metal) return SpendMetal(player, price);
    if (!SpendGems(player, terms::GemsForMetal(price - player.metal, world.tables.config.metalPerGem))) return false;
    player.metal = 0;
    return true;
}

void GrantXp(World& world, Player& player, int amount) {
    // What was produced so far counts at the old level's rate.
    if (world.tables.LevelAt(player.xp + amount).level != LevelOf(world, player)) BankProduction(world, player);
    // XP stops at the last level's lastXp.
    AddUpTo(world.tables.levels.back().lastXp, player.xp, amount);
    GrantTanksOfLevel(world, player);
}

int LevelOf(const World& world, const Player& player) {
    return world.tables.LevelAt(player.xp).level;
}

// Trophies stop at 0, and the best count never falls: a loss of 25 from 10 leaves 0 and the same
// best.
void ChangeTrophies(Player& player, int change) {
    AddUpTo(kCounterLimit, player.trophies, change);
    player.bestTrophies = std::max(player.bestTrophies, player.trophies);
}

int ArenaOf(const World& world, const Player& player) {
    return world.tables.ArenaAt(player.trophies).id;
}

// The count holds only for its stored day, so an older one reads as 0 and nothing has to reset it
// at midnight.
int BattleMetalRewardsToday(const World& world, const Player& player) {
    return player.metalRewardDay == DayOf(world.Now()) ? player.metalRewards : 0;
}

bool TakeBattleMetalReward(const World& world, Player& player) {
    // Read before the day is updated; otherwise yesterday's count would pass for today's.
    const int taken = BattleMetalRewardsToday(world, player);
    if (taken >= world.tables.config.battleMetalRewardsPerDay) return false;
    player.metalRewardDay = DayOf(world.Now());
    player.metalRewards = taken + 1;
    return true;
}

void SendToInbox(const World& world, Player& player, InboxEntry entry) {
    entry.date = world.Now();
    player.inbox.push_back(std::move(entry));
    if (player.inbox.size() <= kInboxSize) return;
    // Entries are appended, so the first match is the oldest. Gem gifts are never dropped: the
    // inbox can outgrow its limit with them, and if it holds 50 gifts, a new entry of another kind
    // is itself the one erased.
    const auto oldest = std::ranges::find_if(
        player.inbox, [](const InboxEntry& kept) { return kept.kind != InboxEntry::Kind::GemGift; });
    if (oldest != player.inbox.end()) player.inbox.erase(oldest);
}

}  // namespace server
