#include "server/quests/daily_gifts.h"

#include "server/core/family.h"
#include "server/players/collection.h"
#include "server/players/economy.h"
#include "server/players/loot.h"

namespace server {
namespace {

// The client counts the wait from its own tap.
constexpr Duration kClockSlack = std::chrono::seconds(5);

struct Track {
    const std::vector<Json>& gifts;  // each has one member: its kind and amount
    int step;                        // from 1; past the last when all are taken
    Time due;
};

Track TodaysTrack(World& world, const Player& player) {
    const int today = DayOf(world.Now());
    const Json& tracks = world.tables.files.at("quests")["giftTracks"];
    const auto row = world.db.One("SELECT step, due FROM daily_gifts WHERE player = ? AND day = ?", {player.id, today});
    return {tracks[today % tracks.Size()].Items(), row ? row->Int("step") : 1, row ? row->When("due") : world.Now()};
}

// Returns the gift as the answer names it.
Json Grant(World& world, Player& player, const Json& gift) {
    const auto& [kind, amount] = gift.Members().at(0);
    if (kind == "Metal") GrantMetal(player, amount.Int());
    if (kind == "Gem") GrantGems(player, amount.Int());
    if (kind == "Coins") player.coins += amount.Int();
    if (!kind.starts_with("AmmoT")) return gift;
    const int id = PickOwnedAmmo(world, player, static_cast<Rarity>(kind.back() - '0'));
    GrantAmmoCards(player, id, amount.Int());
    return {{kind, Json{{"AmmoId", id}, {"Count", amount}}}};
}

// The request names no step and the answer has no refusal, so a gift that is not due gets silence.
void OpenGift(const Request& request) {
    World& world = request.world;
    const Track track = TodaysTrack(world, request.player);
    if (track.step > std::ssize(track.gifts) || track.due > world.Now() + kClockSlack) return;
    const std::chrono::hours wait{world.tables.files.at("quests")["giftWaitHours"].Int()};
    world.db.Run("REPLACE INTO daily_gifts VALUES (?, ?, ?, ?)",
                 {request.player.id, DayOf(world.Now()), track.step + 1, world.Now() + wait});
    request.Reply("openDailyGiftComplete", {{"gift", Grant(world, request.player, track.gifts[track.step - 1])}});
}

}  // namespace

void WriteDailyGifts(World& world, const Player& player, Json& answer) {
    const Track track = TodaysTrack(world, player);
    Json gifts;
    for (const Json& gift : track.gifts) gifts.Set(std::to_string(gifts.Size() + 1), gift);
    answer.Set("dailyGift", {{"Gifts", gifts}});
    answer.Set("dailyGiftContentStep", track.step);
    answer.Set("dailyGiftRemainTime", (track.due - world.Now()).count());
}

void AddDailyGifts(Family& family) {
    family.Table(
        {"daily_gifts", {{"player", kText, "PRIMARY KEY"}, {"day", kCount}, {"step", kCount}, {"due", kMoment}}});
    family.On("OpenDailyGift", OpenGift);
}

}  // namespace server
