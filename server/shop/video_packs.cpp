/*
 * Hands out prizes for watched videos from a limited stock that refills with time. What is stored
 * per player is how many packs were taken, when the stock will be full again and the last prize;
 * the number of packs at hand follows from these and the clock. An order loads the stock, grants
 * and saves a prize if the id is the next one, and then answers with the stock as it stands after
 * that.
 */
#include "server/core/events.h"
#include "server/core/text.h"
#include "server/players/collection.h"
#include "server/players/economy.h"
#include "server/players/loot.h"
#include "server/shop/counter.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// The prize as GrantPrize makes it: the client is handed it as it stands.
Json ShapedPrize(const Json& prize) {
    const std::string name = StringOf(prize["Name"]);
    StoredNumber(prize, "Count");
    if (name != "Metal" && name != "Gem") prize["Id"].Int();
    return prize;
}

// A player's video packs. They are numbered in the order they are taken, and spent ones come back one by one.
class Stock {
public:
    Stock(World& world, const Player& player)
        : world_(world),
          player_(player),
          size_(ShopTuning(world)["video"]["stock"].Int()),
          period_(std::chrono::hours(ShopTuning(world)["video"]["hoursPerPack"].Int())),
          fullAt_(world.Now()) {
        if (const auto row = world.db.One("SELECT * FROM video_packs WHERE player = ?", {player.id})) {
            taken_ = row->Int("taken");
            // A moment in the past means a full stock. It is raised to now so that idle time does
            // not build up as packs beyond the stock's size.
            fullAt_ = std::max(fullAt_, row->When("full_at"));
            lastPrize_ = row->Parsed("last_prize", ShapedPrize);
        }
    }

    // A pack can be taken once: after Take its id equals taken_, so a repeated order grants
    // nothing and gets the same prize through PrizeOf.
    bool IsNext(int id) const { return id == taken_ + 1 && Missing() < size_; }
    // The prize of the pack that was taken last; an empty one for any other.
    Json PrizeOf(int id) const { return id == taken_ && id > 0 ? lastPrize_ : Json{{"Name", "None"}}; }

    void Take(Json prize) {
        // Each pack taken puts the full moment off by one period, on top of what is still
        // refilling.
        fullAt_ += period_;
        lastPrize_ = std::move(prize);
        world_.db.Run("REPLACE INTO video_packs VALUES (?, ?, ?, ?)",
                      {player_.id, ++taken_, fullAt_, lastPrize_.Dump()});
    }

    void Write(Json& message, std::string_view key) const {
        Json packs = Json::Object();
        // With 5 taken, a stock of 3 and 1 missing, the packs on show are 6 and 7.
        for (int i = 1; i <= size_ - Missing(); ++i) packs.Set(std::to_string(taken_ + i), {{"Used", false}});
        message.Set(key, packs);
        if (Missing() == 0) return;
        // Time until the next single pack, not until the stock is full: with 7 hours to go, 2
        // missing and 4 hours per pack, it is 7 - 4 = 3 hours.
        message.Set("NewVideoAvailableTime", ClockText(fullAt_ - world_.Now() - (Missing() - 1) * period_));
    }

private:
    // Rounds the wait up to whole periods, so a pack counts as missing until its period is over.
    // With 4-hour periods, 3 hours left gives 1 and 7 hours left gives 2; nothing left gives 0,
    // thanks to the 1ms taken off.
    int Missing() const { return static_cast<int>((fullAt_ - world_.Now() + period_ - 1ms) / period_); }

    World& world_;
    const Player& player_;
    int size_;
    Duration period_;
    Time fullAt_;
    int taken_ = 0;
    Json lastPrize_;
};

// Walks the percents until the roll is used up: with 50, 30 and 20, a roll of 65 becomes 15, then
// -15, and picks the second. If the percents add up to less than 100, the rest falls to the first
// prize, so the list must not be empty.
const Json& RollPrize(World& world) {
    const auto& prizes = ShopTuning(world)["video"]["prizes"].Items();
    int roll = world.dice.Between(1, 100);
    for (const Json& prize : prizes) {
        roll -= prize["percent"].Int();
        if (roll <= 0) return prize;
    }
    return prizes.front();
}

Json GrantPrize(World& world, Player& player) {
    const Json& row = RollPrize(world);
    const std::string name = row["name"].Text();
    // The first arena gets the plain count: 20 with 5 per arena makes 30 in arena 3.
    const int count = row["count"].Int() + row["perArena"].Int() * (ArenaOf(world, player) - 1);
    Json prize{{"Name", name}, {"Count", count}};
    if (name == "Metal") {
        GrantMetal(player, count);
    } else if (name == "Gem") {
        GrantGems(player, count);
    } else if (name == "Tank") {
        prize.Set("Id", PickOwnedTank(world, player));
        GrantTankCards(player, prize["Id"].Int(), count);
    } else {
        prize.Set("Id", PickOwnedAmmo(world, player, static_cast<Rarity>(row["rarity"].Int())));
        GrantAmmoCards(player, prize["Id"].Int(), count);
    }
    return prize;
}

void OrderVideoPack(const Request& request) {
    const int id = request.payload["packId"].Int();
    Stock stock(request.world, request.player);
    if (stock.IsNext(id)) {
        // The prize is granted while the argument is evaluated, before Take saves it as the last
        // one.
        stock.Take(GrantPrize(request.world, request.player));
        request.world.Announce(VideoWatched{request.player});
    }
    Json answer{{"Id", id}, {"Content", Json{{"Used", true}, {"Content", stock.PrizeOf(id)}}}};
    stock.Write(answer, "videoPacks");
    request.Reply("orderVideoPackComplete", WithTotals(answer, request.player));
}

}  // namespace

void WriteVideoPacks(World& world, const Player& player, Json& shop) {
    Stock(world, player).Write(shop, "ShopVideoPacks");
}

void AddVideoPacks(Family& family) {
    // The last entry puts a row through the same shape check that Stock uses when it loads one.
    family.Table({"video_packs",
                  {{"player", kText, "PRIMARY KEY"}, {"taken", kCount}, {"full_at", kMoment}, {"last_prize", kJson}},
                  {},
                  [](const Row& row) { row.Parsed("last_prize", ShapedPrize); }});
    family.On("OrderVideoPack", OrderVideoPack);
}

}  // namespace server
