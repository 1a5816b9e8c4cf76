#include <chrono>
#include <cmath>
#include <map>

#include "net/player_terms.h"
#include "server/core/events.h"
#include "server/core/text.h"
#include "server/home_base/production.h"
#include "server/players/collection.h"
#include "server/players/economy.h"
#include "server/players/loot.h"
#include "server/shop/counter.h"

// A player's offers are drawn when the shop is first asked for on a day, and kept in their wire form. Orders go by
// the kept page, so one that crosses midnight still gets what the player saw.
namespace server {
namespace {

struct Page {
    int day = 0;
    Json offers;

    // Null when there is no such offer.
    Json* Find(const std::string& group, const std::string& name) {
        Json* found = offers.Find(group);
        if (!found || !found->Has("Name")) return found ? found->Find(name) : nullptr;
        return (*found)["Name"].Text() == name ? found : nullptr;
    }
};

// When each connection of a player was last answered each skip.
struct AnsweredSkips {
    std::map<std::string, std::map<std::pair<const Client*, std::string>, Time>> byPlayer;
};

// What a page holds, as it was drawn and then sold from; each throws JsonError at anything else, which the client
// would be handed as it stands.

// Whether it is sold, and what the sale gave.
void CheckSale(const Json& offer) {
    if (!offer["Used"].IsBool()) throw JsonError("Used that is no flag");
    if (const Json* result = offer.Find("Result"); result && !result->IsObject()) throw JsonError("a bare Result");
}

void CheckFreeOffer(const Json& offer) {
    const std::string name = StringOf(offer["Name"]);
    if (name == "Gem" || name == "Metal") StoredNumber(offer, "Count");
    if (name == "RareResource") StoredNumber(offer, "Content");
    CheckSale(offer);
}

void CheckChancePack(const Json& offer) {
    if (StoredNumber(offer, "Discount") > 100) throw JsonError("a Discount above 100");
    if (StringOf(offer["Name"]) == "Metal") {
        StoredNumber(offer, "Amount");
        StoredNumber(offer, "GemRequire");
    } else {
        StringOf(offer["Type"]);
    }
    CheckSale(offer);
}

void CheckChain(const Json& chain) {
    for (const auto& [rarity, card] : chain.Members()) {
        for (const char* key : {"Content", "Count", "Price"}) StoredNumber(card, key);
        CheckSale(card);
    }
}

void CheckBoost(const Json& boost) {
    if (boost.Size() != 1) throw JsonError("a BoostPack of other than one boost");
    const Json& terms = boost.Members().front().value;
    StoredNumber(terms, "Time");
    StoredNumber(terms, "Price");
    CheckSale(terms);
}

Json ShapedOffers(const Json& offers) {
    CheckFreeOffer(offers["FreeOffer"]);
    CheckChancePack(offers["ChancePack"]);
    CheckChain(offers["GemResource"]);
    CheckChain(offers["MetalResource"]);
    CheckBoost(offers["BoostPack"]);
    if (offers.Size() != 5) throw JsonError("offers of no group");
    return offers;
}

Page ReadPage(const Row& row) {
    return {row.Int("day"), row.Parsed("offers", ShapedOffers)};
}

Page LoadPage(World& world, const Player& player) {
    const auto row = world.db.One("SELECT day, offers FROM shop_pages WHERE player = ?", {player.id});
    return row ? ReadPage(*row) : Page{};
}

void Store(World& world, const Player& player, const Page& page) {
    world.db.Run("REPLACE INTO shop_pages VALUES (?, ?, ?)", {player.id, page.day, page.offers.Dump()});
}

const Json& OfTheDay(const World& world, const Json& choices) {
    return choices[static_cast<std::size_t>(DayOf(world.Now())) % choices.Size()];
}

Json DrawFreeOffer(World& world, const Player& player) {
    const Json& tuning = ShopTuning(world)["free"];
    const std::string name = OfTheDay(world, tuning["names"]).Text();
    Json offer{{"Name", name}, {"Used", false}};
    if (name == "Gem") offer.Set("Count", tuning["gems"]);
    if (name == "Metal") offer.Set("Count", tuning["metalPerArena"].Int() * ArenaOf(world, player));
    if (name == "RareResource") offer.Set("Content", PickOwnedAmmo(world, player, Rarity::Rare));
    return offer;
}

// Cheap metal and a cheap chest take turns.
Json DrawChancePack(World& world, const Player& player) {
    const Json& tuning = ShopTuning(world)["chance"];
    Json offer{{"Name", "CheapPack"}, {"Used", false}, {"Discount", world.dice.Pick(tuning["discounts"].Ints())}};
    if (DayOf(world.Now()) % 2 == 0) return offer.Set("Type", world.dice.Pick(ShopTuning(world)["chests"].Items()));
    const int arena = ArenaOf(world, player);
    return offer.Set("Name", "Metal")
        .Set("Amount", tuning["metalPerArena"].Int() * arena)
        .Set("GemRequire", tuning["gemsPerArena"].Int() * arena);
}

Json DrawChain(World& world, const Player& player, const std::string& group) {
    Json chain;
    for (const Rarity wanted : {Rarity::Common, Rarity::Rare, Rarity::Scarce}) {
        const int ammoId = PickOwnedAmmo(world, player, wanted);
        const Json& terms = ShopTuning(world)["chain"][NameOf(world.tables.ammo.at(ammoId).rarity)];
        const int cards = terms["cards"].Int() + terms["cardsPerArena"].Int() * (ArenaOf(world, player) - 1);
        chain.Set(NameOf(wanted), {{"Content", ammoId},
                                   {"Count", cards},
                                   {"Price", std::lround(terms[group].Double() * cards)},
                                   {"Used", false}});
    }
    return chain;
}

Json DrawOffers(World& world, const Player& player) {
    const Json& boost = OfTheDay(world, ShopTuning(world)["boosts"]);
    const Json terms{{"Time", boost["hours"]}, {"Price", boost["gems"]}, {"Used", false}};
    return {{"FreeOffer", DrawFreeOffer(world, player)},
            {"ChancePack", DrawChancePack(world, player)},
            {"GemResource", DrawChain(world, player, "GemResource")},
            {"MetalResource", DrawChain(world, player, "MetalResource")},
            {"BoostPack", Json().Set(boost["name"].Text(), terms)}};
}

// In single precision, as the client shows it.
int Discounted(int price, const Json& offer) {
    return terms::OfferPrice(price, offer["Discount"].Int());
}

// The sale of one offer. Each step pays and grants, or returns false and changes nothing. What the player pays for
// arrives whole: metal that the counter would cut is not sold.
struct Sale {
    World& world;
    Player& player;
    const std::string& name;
    const Json& offer;
    Json result = Json::Object();

    bool Free() {
        if (name == "Gem") {
            GrantGems(player, offer["Count"].Int());
        } else if (name == "Metal") {
            GrantMetal(player, offer["Count"].Int());
        } else if (name == "RareResource") {
            GrantAmmoCards(player, offer["Content"].Int(), 1);
        } else {
            result.Set("ChestDetail", OpenChest(world, player, ChestTypeNamed(name)));
        }
        return true;
    }

    bool Chance() {
        if (name == "Metal") {
            const int metal = offer["Amount"].Int();
            if (!HasRoomForMetal(player, metal) || !SpendGems(player, Discounted(offer["GemRequire"].Int(), offer)))
                return false;
            GrantMetal(player, metal);
            return true;
        }
        const ChestType type = ChestTypeNamed(offer["Type"].Text());
        const int listPrice = world.tables.chests.at(type).In(ArenaOf(world, player)).gems;
        if (!HasRoomForMetal(player, MostMetalIn(world, player, type)) ||
            !SpendGems(player, Discounted(listPrice, offer)))
            return false;
        result.Set("ChestDetail", OpenChest(world, player, type));
        return true;
    }

    bool Boost() {
        if (!SpendGems(player, offer["Price"].Int())) return false;
        const std::chrono::hours time(offer["Time"].Int());
        if (name == "BoostMetalCollector") {
            BoostProduction(world, player, time);
        } else {
            player.battleBoostEnd = std::max(player.battleBoostEnd, world.Now()) + time;
        }
        return true;
    }

    bool Cards(bool (*spend)(Player&, int)) {
        if (!spend(player, offer["Price"].Int())) return false;
        GrantAmmoCards(player, offer["Content"].Int(), offer["Count"].Int());
        return true;
    }

    bool Close(const std::string& group) {
        if (LevelOf(world, player) < ShopTuning(world)["levels"].IntOr(group, 0)) return false;
        if (group == "FreeOffer") return Free();
        if (group == "ChancePack") return Chance();
        if (group == "BoostPack") return Boost();
        return Cards(group == "GemResource" ? SpendGems : SpendMetal);
    }
};

// The client waits for an answer whatever happens, and there is no form for a refusal: that is an empty result.
void OrderShopOffer(const Request& request) {
    const std::string group = request.payload["Type"].Text();
    const std::string name = request.payload["Name"].Text();
    Page page = LoadPage(request.world, request.player);
    Json* offer = page.Find(group, name);
    if (offer && !(*offer)["Used"].Bool()) {
        Sale sale{request.world, request.player, name, *offer};
        if (sale.Close(group)) {
            offer->Set("Used", true).Set("Result", sale.result);
            Store(request.world, request.player, page);
        }
    }
    const Json result = offer && offer->Has("Result") ? (*offer)["Result"] : Json::Object();
    request.Reply("orderShopOfferComplete",
                  WithTotals({{"Type", group}, {"Name", name}, {"Result", result}}, request.player));
}

// The answer names no offer and each one turns a card, so a repeat that crosses the answer on its way must not be
// answered too. The game repeats every second until it hears back: a repeat that comes long after the answer means
// that the answer was lost, and it is given again.
void SkipShopOffer(const Request& request) {
    constexpr auto kAnswerLostAfter = std::chrono::seconds(4);
    const std::string group = request.payload["Type"].Text();
    const std::string name = request.payload["Name"].Text();
    Page page = LoadPage(request.world, request.player);
    Json* offer = page.Find(group, name);
    if (!offer || !group.ends_with("Resource")) throw Refusal("only an offer of a chain can be skipped");
    offer->Set("Used", true);
    Store(request.world, request.player, page);
    auto& answered = request.world.Memory<AnsweredSkips>().byPlayer[request.player.id];
    const auto [last, first] =
        answered.try_emplace({&request.client, std::to_string(page.day) + group + name}, request.world.Now());
    if (!first && request.world.Now() - last->second < kAnswerLostAfter) return;
    last->second = request.world.Now();
    request.Reply("skipShopOfferComplete");
}

void ForgetSkips(World& world, const PlayerLeft& event) {
    world.Memory<AnsweredSkips>().byPlayer.erase(event.player.id);
}

}  // namespace

void WriteDailyOffers(World& world, const Player& player, Json& shop) {
    Page page = LoadPage(world, player);
    if (page.day != DayOf(world.Now())) {
        page = {DayOf(world.Now()), DrawOffers(world, player)};
        Store(world, player, page);
    }
    for (const auto& [group, offers] : page.offers.Members()) shop.Set(group, offers);
}

void AddDailyOffers(Family& family) {
    family.Table(
        {"shop_pages", {{"player", kText, "PRIMARY KEY"}, {"day", kCount}, {"offers", kJson}}, {}, [](const Row& row) {
             ReadPage(row);
         }});
    family.On("OrderShopOffer", OrderShopOffer);
    family.On("SkipShopOffer", SkipShopOffer);
    family.When<PlayerLeft>(ForgetSkips);
}

}  // namespace server
