/*
 * Keeps the chests a player has won in numbered slots, from the moment one is earned until it is
 * opened. An earned chest goes into the lowest free slot, and an order from the client then starts
 * its unlocking, shortens it by a video or opens it. The database holds the state: each order
 * loads the slots afresh, changes its copy and writes back the slot concerned. A player's record
 * carries the slots too, so both paths work out the time left with the same helpers.
 */
#include "server/chests/chests.h"

#include <algorithm>

#include "net/player_terms.h"
#include "server/core/family.h"
#include "server/players/economy.h"
#include "server/players/loot.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr int kSlots = 4;
constexpr Duration kTimeBetweenVideos = 5min;
// A chest or a video with at most this much left counts as ready, so a client whose clock runs
// slightly ahead is not turned away.
constexpr Duration kClockSlack = 2s;

// The numbers are sent to the client, so they are written out and must keep their values.
enum class Result { Done = 0, Refused = 1, AlreadyOpened = 2, TooFewGems = 3, VideoTooSoon = 6, NoVideosLeft = 7 };

struct Chest {
    ChestType type;
    int videosLeft = 0;
    std::optional<Time> readyAt = {};  // absent until its unlocking is started
    Time nextVideo = {};
};

using Slots = std::map<int, Chest>;  // by slot number, from 1

const Json& Tuning(const World& world) {
    return world.tables.files.at("chest_slots");
}

Slots SlotsOf(World& world, const Player& player) {
    Slots slots;
    for (const Row& row : world.db.Rows("SELECT * FROM chest_slots WHERE player = ?", {player.id})) {
        slots[row.Int("slot")] = {.type = static_cast<ChestType>(row.Int("type")),
                                  .videosLeft = row.Int("videos_left"),
                                  .readyAt = row.IsNull("ready_at") ? std::optional<Time>() : row.When("ready_at"),
                                  .nextVideo = row.When("next_video")};
    }
    return slots;
}

// Replaces the whole row for this player and slot. The values are matched by position, so their
// order must stay that of the columns in AddChests.
void Store(World& world, const Player& player, int slot, const Chest& chest) {
    const SqlValue readyAt = chest.readyAt ? SqlValue(*chest.readyAt) : SqlValue();
    world.db.Run("REPLACE INTO chest_slots VALUES (?, ?, ?, ?, ?, ?)",
                 {player.id, slot, chest.type, chest.videosLeft, readyAt, chest.nextVideo});
}

// Never negative: a moment that has passed gives zero.
Duration Until(const World& world, Time moment) {
    return std::max(moment - world.Now(), 0ms);
}

// A chest that has not been started still has its whole unlocking time ahead, so it never counts
// as ready merely because it has waited in its slot.
Duration TimeLeft(const World& world, const Chest& chest) {
    if (chest.readyAt) return Until(world, *chest.readyAt);
    return std::chrono::hours(world.tables.chests.at(chest.type).unlockHours);
}

// Takes each percentage off the roll until nothing is left. With shares of 20 and 30, a roll of 35
// leaves 15 after the first and falls below zero at the second, which is chosen. If the shares add
// up to less than 100, the rest falls to the ammo pack.
ChestType RollType(World& world) {
    int roll = world.dice.Between(1, 100);
    for (const auto& [name, percent] : Tuning(world)["dropPercents"].Members()) {
        roll -= percent.Int();
        if (roll <= 0) return ChestTypeNamed(name);
    }
    return ChestType::AmmoPack;
}

// With all four slots taken, nothing is rolled or stored and the event's chest is left as it was.
// Otherwise the type is written into the event, where whoever announced it can read it.
void FillFreeSlot(World& world, const ChestEarned& event) {
    const Slots slots = SlotsOf(world, event.player);
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (slots.contains(slot)) continue;
        event.chest = RollType(world);
        return Store(world, event.player, slot, {*event.chest, Tuning(world)["videosPerChest"].Int()});
    }
}

// The times of a chest not yet started are sent as empty strings, which sets it apart from one
// that is ready, with 0. A player without chests gets no container at all.
void WriteSlots(World& world, const RecordWritten& event) {
    Json container;
    for (const auto& [slot, chest] : SlotsOf(world, event.player)) {
        const bool started = chest.readyAt.has_value();
        container.Set(std::to_string(slot),
                      {{"ChestType", NameOf(chest.type)},
                       {"RiseTime", started ? Json(TimeLeft(world, chest).count()) : Json("")},
                       {"VideoCount", chest.videosLeft},
                       {"VideoTimeRem", started ? Json(Until(world, chest.nextVideo).count()) : Json("")}});
    }
    if (!container.IsNull()) event.record.Set("ChestContainer", container);
}

// One order for one slot. The client repeats it until answered, so each action looks at the slot as it is now.
struct Order {
    World& world;
    Player& player;
    int slot;
    Slots slots;
    Json answer;

    Result Start() {
        if (!slots.contains(slot)) return Result::Refused;
        Chest& chest = slots.at(slot);
        // A repeated start must not move the time, so it is answered as done before the check
        // below, which this very chest would fail.
        if (chest.readyAt) return Result::Done;
        const auto started = [](const auto& entry) { return entry.second.readyAt.has_value(); };
        // One chest unlocks at a time. One whose time has run out still counts as started until it
        // is opened, and blocks the others.
        if (std::ranges::any_of(slots, started)) return Result::Refused;
        // The chest has no ready time yet, so TimeLeft gives the full duration: a 3-hour chest
        // started at 12:00 is ready at 15:00, and its first video counts from 12:05.
        chest.readyAt = world.Now() + TimeLeft(world, chest);
        chest.nextVideo = world.Now() + kTimeBetweenVideos;
        Store(world, player, slot, chest);
        return Result::Done;
    }

    Result Open(bool withGems) {
        // Opening deletes the row, so an empty slot is what a repeated order finds. It gets its
        // own result and gives no second chest.
        if (!slots.contains(slot)) return Result::AlreadyOpened;
        const Chest& chest = slots.at(slot);
        if (const Duration left = TimeLeft(world, chest); left > kClockSlack) {
            if (!withGems) return Result::Refused;
            // Gems buy the chest's content now, so all of its metal must fit; a chest that has waited opens free.
            if (!HasRoomForMetal(player, MostMetalIn(world, player, chest.type))) return Result::Refused;
            // Spending comes last of the checks, so a refusal costs nothing. The price follows the
            // time that is left, which for a chest not yet started is all of it.
            if (!SpendGems(player, terms::GemsToSkip(left))) return Result::TooFewGems;
        }
        world.db.Run("DELETE FROM chest_slots WHERE player = ? AND slot = ?", {player.id, slot});
        answer.Set("chestDetail", OpenChest(world, player, chest.type));
        return Result::Done;
    }

    // Needs a chest that has been started, as the ready time is read without a check; Video sees
    // to that. The ready time may move into the past, and then shows as zero left.
    Result ShortenByVideo(Chest& chest) {
        if (chest.videosLeft == 0) return Result::NoVideosLeft;
        if (Until(world, chest.nextVideo) > kClockSlack) return Result::VideoTooSoon;
        --chest.videosLeft;
        *chest.readyAt -= std::chrono::minutes(Tuning(world)["minutesPerVideo"].Int());
        chest.nextVideo = world.Now() + kTimeBetweenVideos;
        Store(world, player, slot, chest);
        world.Announce(VideoWatched{player});
        return Result::Done;
    }

    Result Video() {
        if (!slots.contains(slot) || !slots.at(slot).readyAt) return Result::Refused;
        Chest& chest = slots.at(slot);
        const Result result = ShortenByVideo(chest);
        // The chest is changed in place, so these show the state after the video. They are also
        // sent when the video was too soon or none were left, which lets the client correct its
        // display.
        answer.Set("riseTime", TimeLeft(world, chest).count());
        answer.Set("videoTimeRem", Until(world, chest.nextVideo).count());
        answer.Set("videoCount", chest.videosLeft);
        return result;
    }

    Result Do(const std::string& action) {
        if (slot < 1 || slot > kSlots) return Result::Refused;
        if (action == "start") return Start();
        if (action == "open" || action == "openWithGem") return Open(action == "openWithGem");
        return action == "video" ? Video() : Result::Refused;
    }
};

void OrderChest(const Request& request) {
    if (request.payload["Type"].Text() != "battle") return request.world.Announce(ShopChestOrdered{request});
    const std::string action = request.payload["Action"].Text();
    const int slot = request.payload["Num"].Int();
    Order order{request.world,
                request.player,
                slot,
                SlotsOf(request.world, request.player),
                {{"action", action}, {"num", slot}}};
    // The order has to run before the gems and metal are read, so that the answer shows the
    // balance after any spending and after the chest's content.
    const Result result = order.Do(action);
    order.answer.Set("result", result).Set("gem", request.player.gems).Set("metal", request.player.metal);
    request.Reply("orderBattleChestComplete", order.answer);
}

}  // namespace

void AddChests(Family& family) {
    // An empty ready time marks a chest that has not been started, so that column alone may be
    // empty. The key allows one chest to a slot.
    family.Table({"chest_slots",
                  {{"player", kText},
                   {"slot", Whole(1, kSlots)},
                   {"type", Whole(static_cast<int>(ChestType::AmmoPack), static_cast<int>(ChestType::PassChest4))},
                   {"videos_left", kCount},
                   {"ready_at", OrEmpty(kMoment)},
                   {"next_video", kMoment}},
                  "PRIMARY KEY (player, slot)"});
    family.On("OrderChest", OrderChest);
    family.When<ChestEarned>(FillFreeSlot);
    family.When<RecordWritten>(WriteSlots);
}

}  // namespace server
