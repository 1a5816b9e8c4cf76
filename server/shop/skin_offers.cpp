/*
 * Puts two shelves of skins on sale, a fortnightly set of new ones and a weekly choice from the
 * rest, and sells from them. Neither shelf is stored: each is computed from the day, the skin
 * table and the player's tanks, both when the page is written and when an order arrives. An order
 * is therefore judged by the shelf of that moment, and a skin whose period has ended can no longer
 * be bought.
 */
#include <algorithm>

#include "net/player_terms.h"
#include "server/players/collection.h"
#include "server/players/economy.h"
#include "server/shop/counter.h"

// Skins go on sale by the calendar, the same for everyone; a player is shown those of the tanks that they own.
namespace server {
namespace {

constexpr int kWeeklySkins = 3;
constexpr int kWeeklyDays = 7;
constexpr int kNewSkinDays = 14;

struct SkinOffer {
    Skin skin;
    int off = 0;

    int Price() const { return terms::OfferPrice(skin.gems, off); }
};

struct Shelf {
    std::vector<SkinOffer> offers;
    int days;
};

// The sets take turns, 14 days each: on day 20000 the period is 20000 / 14 = 1428, and with 5 sets
// 1428 % 5 = 3 picks the fourth. The size is a divisor, so newSets must not be empty.
bool IsNew(const World& world, const Skin& skin) {
    const Json& sets = ShopTuning(world)["skins"]["newSets"];
    const Json& current = sets[static_cast<std::size_t>(DayOf(world.Now()) / kNewSkinDays) % sets.Size()];
    return std::ranges::count(current.Items(), Json(skin.id)) > 0;
}

Shelf NewSkins(const World& world, const Player& player) {
    Shelf shelf{{}, kNewSkinDays};
    for (const Skin& skin : world.tables.skins) {
        if (IsNew(world, skin) && player.tanks.contains(skin.tankId)) shelf.offers.push_back({skin});
    }
    return shelf;
}

// The week's first skin has the discount.
Shelf WeeklySkins(const World& world, const Player& player) {
    const auto& skins = world.tables.skins;
    // The start moves on by three skins a week. With 10 skins, week 5 starts at 15 % 10 = 5 and
    // tries 5, 6 and 7; week 6 starts at 8.
    const auto first = static_cast<std::size_t>(DayOf(world.Now()) / kWeeklyDays) * kWeeklySkins;
    Shelf shelf{{}, kWeeklyDays};
    // Skipped skins are replaced by later ones, wrapping round the table. Bounding i by the
    // table's size visits each skin at most once, so the shelf may end up with fewer than three.
    for (std::size_t i = 0; i < skins.size() && shelf.offers.size() < kWeeklySkins; ++i) {
        const Skin& skin = skins[(first + i) % skins.size()];
        if (IsNew(world, skin) || !player.tanks.contains(skin.tankId)) continue;
        // The discount goes to the first skin that made it onto this player's shelf, which need
        // not be the one at the week's start.
        shelf.offers.push_back({skin, shelf.offers.empty() ? ShopTuning(world)["skins"]["weeklyOff"].Int() : 0});
    }
    return shelf;
}

bool Owns(const Player& player, int tankId, const std::string& skinId) {
    return player.tanks.contains(tankId) && std::ranges::count(player.tanks.at(tankId).skins, skinId) > 0;
}

Json ShelfJson(const World& world, const Player& player, const Shelf& shelf) {
    // The next multiple of the shelf's days, from the same division that picks the shelf, so the
    // clock runs out just as the skins change. For day 20000 and 7 days: (2857 + 1) * 7 = day
    // 20006.
    const Time end{std::chrono::days((DayOf(world.Now()) / shelf.days + 1) * shelf.days)};
    Json json{{"EndDate", IsoText(end)}, {"RemTime", ClockText(end - world.Now())}};
    for (const SkinOffer& offer : shelf.offers) {
        json.Set(offer.skin.id, {{"TankId", offer.skin.tankId},
                                 {"Price", offer.Price()},
                                 {"Claimed", Owns(player, offer.skin.tankId, offer.skin.id)},
                                 {"Off", offer.off}});
    }
    return json;
}

bool Sell(Player& player, const Shelf& shelf, int tankId, const std::string& skinId) {
    for (const SkinOffer& offer : shelf.offers) {
        // SpendGems stands last so that gems are taken only for the offer that matches both tank
        // and skin. Too few gems leave the order unsold.
        if (offer.skin.tankId != tankId || offer.skin.id != skinId || !SpendGems(player, offer.Price())) continue;
        GrantSkin(player, tankId, skinId);
        return true;
    }
    return false;
}

// The player drives off in the skin.
void OrderSkin(const Request& request, const Shelf& shelf, std::string_view answer) {
    Player& player = request.player;
    const int tankId = request.payload["tankId"].Int();
    const std::string skinId = request.payload["skinId"].Text();
    const char* status = Owns(player, tankId, skinId)          ? "already"
                         : Sell(player, shelf, tankId, skinId) ? "ok"
                                                               : "failed";
    // Asked again because Sell may have just added the skin. An order for a skin already owned
    // costs nothing but still puts it on.
    if (Owns(player, tankId, skinId)) {
        player.selectedTank = tankId;
        player.tanks.at(tankId).selectedSkin = skinId;
    }
    request.Reply(answer, {{"status", status}, {"tankId", tankId}, {"skinId", skinId}, {"gems", player.gems}});
}

}  // namespace

void WriteSkinOffers(World& world, const Player& player, Json& shop) {
    shop.Set("NewSkinOffers", ShelfJson(world, player, NewSkins(world, player)));
    shop.Set("Skin", ShelfJson(world, player, WeeklySkins(world, player)));
}

void AddSkinOffers(Family& family) {
    family.On("OrderSkinOffer", [](const Request& request) {
        OrderSkin(request, WeeklySkins(request.world, request.player), "orderSkinOfferComplete");
    });
    family.On("OrderNewSkinOffer", [](const Request& request) {
        OrderSkin(request, NewSkins(request.world, request.player), "orderNewSkinOfferComplete");
    });
}

}  // namespace server
