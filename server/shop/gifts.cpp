/*
 * Redeems codes and calendar-bound packs against the shop tuning, paying out gems, metal and
 * chests. Both paths remember a player through receipts: a code's receipt holds the time of the
 * last try, a pack's receipt holds the answer that was given. Running packs are worked out from
 * the tuning and today's date, once for the list and again for an order, so both have to arrive at
 * the same ids.
 */
#include <fmt/format.h>

#include "server/core/events.h"
#include "server/core/text.h"
#include "server/players/economy.h"
#include "server/players/loot.h"
#include "server/shop/counter.h"

// What the shop gives away: gift codes and occasion packs.
namespace server {
namespace {

using namespace std::chrono_literals;

enum class CodeStatus { Granted = 0, Unknown = 1, Repeated = 2, Used = 3 };

// The client repeats a code every second until it hears back.
constexpr Duration kRepeatWindow = 3s;
constexpr int kIdsPerRound = 100;

// The content comes in by value, so the chest's result is added to a copy and the tuning row stays
// as it was.
Json GrantCode(World& world, Player& player, Json content) {
    const std::string type = content["Type"].Text();
    if (type == "Gem") GrantGems(player, content["Value"].Int());
    if (type == "Metal") GrantMetal(player, content["Value"].Int());
    if (type == "Chest")
        content.Set("ChestDetail", OpenChest(world, player, ChestTypeNamed(content["ChestId"].Text())));
    return content;
}

void OrderBoon(const Request& request) {
    World& world = request.world;
    const std::string code = request.payload["boonId"].Text();
    const std::string key = "code " + code;
    const std::int64_t now = world.Now().time_since_epoch().count();
    // A code that the tuning lacks keeps this status and leaves no receipt.
    Json answer{{"Status", CodeStatus::Unknown}};
    if (const Json* content = ShopTuning(world)["giftCodes"].Find(code)) {
        if (const auto lastTried = FindReceipt(world, request.player, key)) {
            answer.Set("Status",
                       Duration(now - lastTried->Int64()) < kRepeatWindow ? CodeStatus::Repeated : CodeStatus::Used);
        } else {
            answer.Set("Status", CodeStatus::Granted).Set("Content", GrantCode(world, request.player, *content));
        }
        // Written on each try of a known code, so the window slides: tries at 0, 1 and 2 seconds
        // answer Granted, Repeated and Repeated, and one at 7 seconds answers Used, as 5 seconds
        // have passed since the last.
        KeepReceipt(world, request.player, key, now);
    }
    request.Reply("orderBoonComplete", WithTotals(answer, request.player));
}

// One round of a pack that comes back every so many days, with an id of its own each time.
struct Occasion {
    // Refers into the tuning, so an Occasion must not outlive it.
    const Json& row;
    int id;
    Time start;
    Time end;

    std::string Key() const { return fmt::format("occasion {}", id); }
};

std::vector<Occasion> RunningOccasions(const World& world) {
    std::vector<Occasion> running;
    int number = 0;
    for (const Json& row : ShopTuning(world)["occasions"].Items()) {
        // With firstDay 10, everyDays 30 and days 5, day 73 gives round (73 - 10) / 30 = 2, which
        // starts on day 70 and ends on day 75.
        const int round = (DayOf(world.Now()) - row["firstDay"].Int()) / row["everyDays"].Int();
        const Time start{std::chrono::days(round * row["everyDays"].Int() + row["firstDay"].Int())};
        // The number counts ended rows too, so an id does not shift when another pack ends: the
        // third row in round 2 is 203. Moving rows in the tuning changes the ids, and the receipts
        // no longer match. Ids stay distinct for up to 100 rows.
        const Occasion occasion{row, round * kIdsPerRound + ++number, start,
                                start + std::chrono::days(row["days"].Int())};
        if (world.Now() < occasion.end) running.push_back(occasion);
    }
    return running;
}

Json OccasionJson(World& world, const Player& player, const Occasion& occasion) {
    const Json& row = occasion.row;
    const std::string picture = fmt::format("{}/occasions/{}.png", world.options.publicAddress, row["picture"].Text());
    return {{"Id", occasion.id},
            {"NameFA", row["fa"]},
            {"NameEN", row["en"]},
            {"ImageUrlFA", picture},
            {"ImageUrlEN", picture},
            {"StoreName", ""},
            {"StorePackId", ""},
            {"Price", 0},
            {"used", FindReceipt(world, player, occasion.Key()).has_value()},
            {"Gift_Metal", row["metal"]},
            {"Gift_Gem", row["gems"]},
            {"Gift_ChestId", LowerCased(row.TextOr("chest"))},
            {"Template", row["template"]},
            {"StartDate", IsoText(occasion.start)},
            {"EndDate", IsoText(occasion.end)}};
}

void ListOccasions(World& world, const BundlesListed& event) {
    event.answer.Set("occasionPack", Json::Array(RunningOccasions(world), [&](const Occasion& occasion) {
                         return OccasionJson(world, event.player, occasion);
                     }));
}

Json GrantOccasion(World& world, Player& player, const Occasion& occasion) {
    // Has to come before the grants: a repeated order gets the stored answer and no second gift.
    if (const auto earlier = FindReceipt(world, player, occasion.Key())) return *earlier;
    const Json& row = occasion.row;
    GrantGems(player, row["gems"].Int());
    GrantMetal(player, row["metal"].Int());
    Json gifts{{"status", 0}, {"Gift_Gem", row["gems"]}, {"Gift_Metal", row["metal"]}};
    if (row.Has("chest")) gifts.Set("ChestDetail", OpenChest(world, player, ChestTypeNamed(row["chest"].Text())));
    KeepReceipt(world, player, occasion.Key(), gifts);
    return gifts;
}

void OrderOccasionPack(const Request& request) {
    const int id = request.payload["PackId"].Int();
    Json answer{{"status", 1}};
    for (const Occasion& occasion : RunningOccasions(request.world)) {
        if (occasion.id == id) answer = GrantOccasion(request.world, request.player, occasion);
    }
    // Set after the receipt is kept, so a repeat carries the id and token of its own request.
    answer.Set("occasionPackId", id).Set("purchase_token", request.payload.TextOr("purchase_token"));
    request.Reply("orderOccasionPackComplete", WithTotals(answer, request.player));
}

}  // namespace

void AddGifts(Family& family) {
    family.On("OrderBoon", OrderBoon);
    family.On("OrderOccasionPack", OrderOccasionPack);
    family.When<BundlesListed>(ListOccasions);
}

}  // namespace server
