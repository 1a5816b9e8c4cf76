/*
 * Plays a player's shop orders through a fake client and judges them by the answer and by the
 * player's state before and after. A test fetches the page first, then edits the player or moves
 * the clock to set up its case. Refusals are compared with a snapshot of the whole player, so that
 * a partial charge or reward shows too.
 */
#include "tests/server/fixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;

class ShopOrders : public ServerTest {
protected:
    static Json Page(FakeClient& client) { return client.Ask("GetShop", {}, "getShopComplete")["shop"]; }

    // A refused order is answered under the same name as a sold one, with an empty object as its
    // `Result`, so the caller has to look inside the answer.
    static Json Order(FakeClient& client, const char* group, const std::string& name) {
        return client.Ask("OrderShopOffer", {{"Type", group}, {"Name", name}}, "orderShopOfferComplete");
    }
};

TEST_F(ShopOrders, ARefusedOfferIsAnsweredAndChangesNothing) {
    FakeClient& client = Beginner();
    Page(client);
    client.Edit([](Player& player) { player.gems = 0, player.metal = 90000; });
    const Player before = client.State();
    // Too dear, above the player's level, and not on offer.
    for (const char* group : {"GemResource", "MetalResource", "FreeOffer", "Nonsense"}) {
        EXPECT_EQ(Order(client, group, "Common")["Result"], Json::Object()) << group;
    }
    client.Send("OrderStuff", {{"StuffId", "Metal"}, {"OrderId", 1}});
    EXPECT_EQ(client.Ask("OrderVideoPack", {{"packId", 7}}, "orderVideoPackComplete")["Gem"].Int(), 0);
    EXPECT_EQ(
        client.Ask("OrderSkinOffer", {{"tankId", 1}, {"skinId", "melon"}}, "orderSkinOfferComplete")["status"].Text(),
        "failed");
    EXPECT_TRUE(client.State() == before);
    EXPECT_FALSE(Page(client)["GemResource"]["Common"]["Used"].Bool());
}

// What the player pays for must fit the metal counter whole: each order is tried with one metal too many for what it
// may bring, and then with just enough. A gift may still stop at the top.
TEST_F(ShopOrders, APurchaseThatTheMetalCounterWouldCutIsRefusedWhole) {
    constexpr int kCounterTop = 999'999;
    FakeClient& client = Veteran();
    const Json page = Page(client);
    const int arena = client.Details()["Arena"].Int();
    // The most metal that a chest may bring in the player's arena. It may give less, so the metal
    // after a sale is checked against a bound and not an exact sum.
    const auto mostIn = [&](const std::string& chest) {
        return tables.chests.at(ChestTypeNamed(chest)).In(arena).toMetal;
    };
    struct Purchase {
        std::string what;
        int brings;
        std::function<bool()> order;  // whether it was sold
    };
    // No answer is awaited here, so a change in gems tells that the pack was sold. As it brings
    // 35,000, it must be refused at 965,000 metal and sold at 964,999.
    std::vector<Purchase> purchases{{"metal pack 3", 35'000, [&] {
                                         const int gems = client.State().gems;
                                         client.Send("OrderStuff", {{"StuffId", "Metal"}, {"OrderId", 3}});
                                         return client.State().gems != gems;
                                     }}};
    for (int number = 1; number <= 3; ++number) {
        const Json chest = page["ShopChest"][number - 1];
        // `number` is copied because the order runs after the loop has ended. The request counts
        // chests from 1, the page from 0.
        purchases.push_back({chest["Type"].Text(), mostIn(chest["Type"].Text()), [&client, number] {
                                 return client
                                     .Ask("OrderChest", {{"Type", "shop"}, {"ChestId", number}}, "orderChestComplete")
                                     .Has("chestDetail");
                             }});
    }
    // A pack with an `Amount` is metal; one without is a chest, reckoned by its type.
    const auto chancePack = [&](const Json& offer) {
        const std::string name = offer["Name"].Text();
        return Purchase{"chance pack " + name,
                        offer.Has("Amount") ? offer["Amount"].Int() : mostIn(offer["Type"].Text()), [&client, name] {
                            const int gems = client.State().gems;
                            return Order(client, "ChancePack", name)["Gem"].Int() != gems;
                        }};
    };
    purchases.push_back(chancePack(page["ChancePack"]));

    const auto refusedThenSold = [&](const Purchase& purchase) {
        SCOPED_TRACE(purchase.what);
        // Gems are plentiful, so that a lack of them cannot be the reason for the refusal.
        client.Edit([&](Player& player) { player.metal = kCounterTop - purchase.brings + 1, player.gems = 5000; });
        const Player before = client.State();
        EXPECT_FALSE(purchase.order());
        EXPECT_TRUE(client.State() == before);
        // One metal less is the sole difference from the refused order.
        client.Edit([&](Player& player) { player.metal = kCounterTop - purchase.brings; });
        EXPECT_TRUE(purchase.order());
        EXPECT_LE(client.State().metal, kCounterTop);
    };
    for (const Purchase& purchase : purchases) refusedThenSold(purchase);

    client.Edit([](Player& player) { player.metal = kCounterTop, player.gems = kCounterTop; });
    Order(client, "FreeOffer", page["FreeOffer"]["Name"].Text());
    EXPECT_TRUE(Page(client)["FreeOffer"]["Used"].Bool());

    // The chance pack is a chest one day and metal the next.
    Advance(24h);
    const Json tomorrow = Page(client)["ChancePack"];
    EXPECT_NE(tomorrow.Has("Amount"), page["ChancePack"].Has("Amount"));
    refusedThenSold(chancePack(tomorrow));
}

TEST_F(ShopOrders, AnOrderAfterMidnightGetsWhatThePlayerSaw) {
    FakeClient& client = Veteran();
    const Json offer = Page(client)["GemResource"]["Rare"];
    const Player before = client.State();
    Advance(24h);
    // No page is fetched between midnight and the order, so the price is still that of the page
    // the player saw.
    EXPECT_EQ(Order(client, "GemResource", "Rare")["Gem"].Int(), before.gems - offer["Price"].Int());
    const int ammoId = offer["Content"].Int();
    EXPECT_EQ(client.State().ammo.at(ammoId).cards, before.ammo.at(ammoId).cards + offer["Count"].Int());
    // The order counted against the earlier page, so the same offer on the new one is unused.
    EXPECT_FALSE(Page(client)["GemResource"]["Rare"]["Used"].Bool());
}

TEST_F(ShopOrders, APlayerWithOnlyLightAmmoIsOfferedThat) {
    constexpr int kLightAmmo = 12;
    FakeClient& client = Beginner();
    client.Edit([&](Player& player) { player.ammo = {{kLightAmmo, {}}}; });
    const Json page = Page(client);
    for (const auto& [name, offer] : page["GemResource"].Members())
        EXPECT_EQ(offer["Content"].Int(), kLightAmmo) << name;
}

// A repeat that crosses the answer would turn a second card; one that comes much later means that the answer was lost.
TEST_F(ShopOrders, ASkipIsAnsweredAgainOnlyWhenItsAnswerWasLost) {
    FakeClient& client = Veteran();
    Page(client);
    const Json skip{{"Type", "GemResource"}, {"Name", "Common"}};
    client.Ask("SkipShopOffer", skip, "skipShopOfferComplete");
    Advance(1s);
    // Sent without awaiting an answer: one second after the first skip, none may come.
    client.Send("SkipShopOffer", skip);
    EXPECT_TRUE(client.TakeNames().empty());
    // A new connection of the same player is answered at once, though the clock has not moved
    // since the silent repeat.
    Connect(client.id).Ask("SkipShopOffer", skip, "skipShopOfferComplete");
    Advance(5s);
    client.Ask("SkipShopOffer", skip, "skipShopOfferComplete");
}

}  // namespace
}  // namespace server
