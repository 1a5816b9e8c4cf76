/*
 * Checks the shop's wire format in both directions: the text that client calls send, and the
 * records that answers are turned into. Many cases lay a small JSON change over a minimal page or
 * pack, pass it through one of the client's completion events with the helpers of AnswersTest, and
 * compare the result. FieldsAre goes by position, so adding or reordering a record's fields breaks
 * these expectations even if decoding is unchanged. Remaining times become instants counted from
 * kNow. A malformed catalogue is dropped whole, while a bad reward in a gift code's answer leaves
 * its totals readable.
 */
#include "progression/quests/quest_records.h"
#include "shop/catalogue/shop_page_reader.h"
#include "shop/catalogue/shop_records.h"
#include "shop/market.h"
#include "shop/orders/order_records.h"
#include "tests/support/answers_fixture.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsFalse;
using testing::IsTrue;

// Holds no offers, so an offer that a test finds on the page comes from that test's own changes.
// The timer is a span and not a time of day, which is why its hours can pass 24.
constexpr const char* kBarePage = R"({"RemainingTime_Shop":"26:30:15","ShopChest":[],"Gem":[],"Metal":[]})";
// The id is text and the chest name is in lower case on purpose, as both must still be read.
// EndDate lies three hours after the serverTime used in BundlesWithPack.
constexpr const char* kOccasionPack =
    R"({"Id":"9","NameFA":"نوروز","NameEN":"Nowruz","ImageUrlFA":"fa","ImageUrlEN":"en",
    "StoreName":"s","StorePackId":"p","Price":0,"used":true,"Gift_Metal":100,"Gift_Gem":5,"Template":1,
    "StartDate":"2020-03-19T00:00:00.000Z","EndDate":"2020-03-20T13:00:00.000Z","Gift_ChestId":"warpack"})";

class ShopMessagesTest : public AnswersTest {
protected:
    // The changes replace or add top-level keys of the bare page, so a test names just the parts
    // it is about.
    C_ShopDetail Page(std::string_view changes) {
        return ReadOne(client().getShopComplete, "getShopComplete", Under("shop", With(kBarePage, changes)));
    }

    // Returns text and reads nothing, so it serves both the tests that expect a pack and the one
    // that expects the answer to be dropped. The server's time is fixed here because the pack's
    // dates are absolute and mean something only when measured against it.
    static std::string BundlesWithPack(std::string_view changes) {
        return With(R"({"arena":[],"special":[],"serverTime":"2020-03-20T10:00:00.000Z"})",
                    Under("occasionPack", "[" + With(kOccasionPack, changes) + "]"));
    }
};

// The expected strings cover key order and value types as well as names: OrderStuff takes the
// stuff first but writes OrderId first, PackId goes out as a number, and the market goes out by
// its name. Empty purchase details are still sent as empty strings.
TEST_F(ShopMessagesTest, RequestsTakeTheirWireForm) {
    client().OrderOccasionPack(9, "", "", Market::Kel_Bazaar);
    client().OrderStuff("Metal", 2);
    client().OrderShopOffer("GemResource", "Offer1");
    client().OrderBoon("GIFT");
    client().OrderNewSkinOffer(2, "runic");
    client().OpenGift(1);
    EXPECT_THAT(
        sent,
        ElementsAre(R"(OrderOccasionPack {"PackId":9,"purchase_token":"","developerPayload":"","market":"Kel_Bazaar"})",
                    R"(OrderStuff {"OrderId":2,"StuffId":"Metal"})",
                    R"(OrderShopOffer {"Type":"GemResource","Name":"Offer1"})", R"(OrderBoon {"boonId":"GIFT"})",
                    R"(OrderNewSkinOffer {"tankId":2,"skinId":"runic"})", R"(OpenGift {"index":1})"));
}

// The id picks the slot and the position in the list does not. The chest with id 4 comes second,
// yet chest2 stays empty, and the metal entry with id 0 comes first, yet metalPack1 stays empty.
TEST_F(ShopMessagesTest, ChestsAndPacksTakeThePlaceOfTheirId) {
    const C_ShopDetail page = Page(R"({
        "ShopChest":[{"Id":3,"Type":"Nothing","Content":{"FromMetal":10,"ToMetal":20,"GemRequire":90,"AmmoCount":6}},
                     {"Id":4,"Type":"WarPack","Content":{"FromMetal":1,"ToMetal":2}},
                     {"Id":1,"Type":" royalPack ","Content":{"FromMetal":1,"ToMetal":2}}],
        "Gem":[{"Id":6,"Count":900,"Price":50,"OriginalPrice":70},{"Id":7,"Count":1,"Price":1}],
        "Metal":[{"Id":0,"Count":1,"Price":1},{"Id":2,"Count":5000,"Price":80}]})");
    EXPECT_EQ(page.ExpireTime, kNow + 26h + 30min + 15s);
    EXPECT_FALSE(page.chest2 || page.gemPack1 || page.metalPack1 || page.metalPack3);
    // The chest's type is matched without regard to case or surrounding spaces, so " royalPack "
    // is RoyalPack. A type that is not known, here "Nothing", is read as AmmoPack.
    EXPECT_EQ(page.chest1.value().chestType, ChestType::RoyalPack);
    EXPECT_EQ(page.chest3.value().chestType, ChestType::AmmoPack);
    EXPECT_EQ(page.chest3->GemRequire, 90);
    EXPECT_EQ(page.chest3->AmmoCount, 6);
    EXPECT_THAT(page.gemPack6.value(), FieldsAre(6, 900, 50, 70));
    // The last field is the original price, which is 0 when the entry has none.
    EXPECT_THAT(page.metalPack2.value(), FieldsAre(2, 5000, 80, 0));
}

// A signature is the kind, then value, price, ammo, chest, avatar and discount.
TEST_F(ShopMessagesTest, EachDailyOfferIsReadByItsName) {
    using enum ResourceType;
    // The numbers of a signature are joined without separators. "Metal9001800025" is value 900,
    // price 18, ammo 0, chest 0, avatar 0 and discount 25; "Ammo1012000" is value 1, price 0, ammo
    // 12, then three zeros. An unknown name such as "Pony" becomes a Metal offer of 0 and does not
    // spoil the page.
    const struct {
        const char* group;
        const char* json;
        const char* signature;
        ResourceType priceUnit;
    } cases[] = {
        {"FreeOffer", R"({"Name":"WarPack","Used":false})", "Chest000200", Free},
        {"FreeOffer", R"({"Name":"Gem","Count":7,"Used":false})", "Gem700000", Free},
        {"FreeOffer", R"({"Name":"RareResource","Content":12,"Used":false})", "Ammo1012000", Free},
        {"FreeOffer", R"({"Name":"Pony","Used":false})", "Metal000000", Free},
        {"ChancePack", R"({"Name":"CheapPack","Type":"RoyalPack","Discount":40,"Used":false})", "Chest0005040", Gem},
        {"ChancePack", R"({"Name":"Metal","Amount":900,"GemRequire":18,"Discount":25,"Used":false})", "Metal9001800025",
         Gem},
        {"ChancePack", R"({"Name":"Pony","Used":false})", "Metal000000", Metal},
        {"BoostPack", R"({"BoostDestroyGift":{"Time":6,"Price":30,"Used":false}})", "BoostBattleMetalReward0300000",
         Gem},
    };
    for (const auto& [group, json, signature, priceUnit] : cases) {
        const C_ShopDetail page = Page(Under(group, json));
        // The bare page has no offers and each case adds one group, so at most one of the three is
        // set and the order of this choice does not matter.
        const auto offer = page.FreeOffer ? page.FreeOffer : page.ChancePack ? page.ChancePack : page.BoostPack;
        EXPECT_EQ(offer.value().ToString(), signature);
        EXPECT_EQ(offer->priceUnit, priceUnit) << json;
        EXPECT_EQ(offer->serverPackGroupName, group);
    }
    // A boost group without the expected boost gives no offer at all, unlike an unknown name in
    // the two groups above.
    EXPECT_FALSE(Page(R"({"BoostPack":{"BoostLuck":{}}})").BoostPack);
}

// The chains keep the order of the JSON keys, so "b" stays ahead of "a"; sorting them would change
// which offer comes first. In a chain, Used counts when it is a JSON true, and the text "true" is
// read as false. Video packs that are used are left out, which is why 3 is missing between 7 and
// 5.
TEST_F(ShopMessagesTest, CardChainsAndVideoPacksKeepTheServersOrder) {
    const C_ShopDetail page = Page(R"({
        "GemResource":{"b":{"Content":4,"Count":5,"Price":6,"Used":true},"a":{"Content":1,"Count":2,"Price":3,"Used":"true"}},
        "VideoResource":{"v":{"Content":8,"Count":1,"Used":false}},
        "ShopVideoPacks":{"7":{"Used":false},"3":{"Used":true},"5":{"Used":false}}})");
    const auto card = [](const char* name, int ammoId, int count, int price, bool used) {
        return FieldsAre("GemResource", name, ShopStuffType::Ammo, count, "", price, ResourceType::Gem, used, ammoId, 0,
                         0, 0, 0);
    };
    EXPECT_THAT(page.GemResource, ElementsAre(card("b", 4, 5, 6, true), card("a", 1, 2, 3, false)));
    EXPECT_EQ(page.VideoResource.at(0).priceUnit, ResourceType::Video);
    EXPECT_THAT(page.VideoPack, ElementsAre(FieldsAre(7, false), FieldsAre(5, false)));
}

// The fields are id, count, type and price. The video reader leaves the price at 0 even though the
// JSON has 40, and equipment other than ammo gives an empty optional.
TEST(ShopAmmoOffers, AreReadOnlyForAmmoAndOnlyTheShopsHaveAPrice) {
    const Json offer = Json::Parse(R"({"Equipment":"Ammo","Id":12,"Type":2,"Count":5,"Price":40})");
    EXPECT_THAT(ConvertJsonToC_ShopAmmo(offer), testing::Optional(FieldsAre(12, 5, 2, 40)));
    EXPECT_THAT(ConvertJsonToC_ShopVideoAmmo(offer), testing::Optional(FieldsAre(12, 5, 2, 0)));
    const Json tank = Json::Parse(R"({"Equipment":"Tank","Id":12,"Type":2,"Count":5,"Price":40})");
    EXPECT_FALSE(ConvertJsonToC_ShopAmmo(tank));
}

// A missing NewSkinOffers leaves the list unset, while an empty object gives a list that is set
// but empty, with a default time. Callers can tell the two apart.
TEST_F(ShopMessagesTest, SkinOffersShareTheirObjectWithTheirTimer) {
    EXPECT_FALSE(Page("{}").newSkinList);

    // EndDate and RemTime sit beside the skins as keys of the same object, so the reader has to
    // keep them from becoming skins. The end is taken from RemTime, where a space after a colon is
    // allowed; EndDate is not even a date here.
    const C_ShopDetail page = Page(R"({"NewSkinOffers":{},"Skin":{"EndDate":"x","RemTime":"2: 30:15",
        "runic":{"TankId":"2","Price":300,"Claimed":true,"Off":20}}})");
    EXPECT_TRUE(page.newSkinList.value().empty());
    EXPECT_EQ(page.newSkinAvailableTime, DateTime{});
    EXPECT_THAT(page.skinList, ElementsAre(FieldsAre(2, "runic", 300, true, 20)));
    EXPECT_EQ(page.skinsAvailableTime, kNow + 2h + 30min + 15s);
}

TEST_F(ShopMessagesTest, BundlesAndPacksEndOnTheDevicesClock) {
    const auto read = [&](std::string_view payload) {
        return Read(client().getBundlesComplete, "getBundlesComplete", payload);
    };
    // RemainingTime is in milliseconds and loses its fraction: 90000.9 becomes 90 seconds. Without
    // an occasionPack key the packs stay unset.
    const auto [arena, special, packs] = read(R"({"special":[],"arena":[{"Id":"2","Title":"t","Type":"Arena","Price":9,
        "RemainingTime":90000.9,"ChestId":3,"Metal":500,"Gem":40}]})");
    EXPECT_THAT(arena, ElementsAre(FieldsAre("2", "t", "Arena", 9, kNow + 90s, 3, 500, 40, 0)));
    EXPECT_FALSE(packs);
    // One has just lapsed, and one's time comes as text.
    const auto others = std::get<1>(read(R"({"arena":[],"special":[{"Id":"x","Title":"t","Type":"Eid","Price":9,
        "RemainingTime":-40,"ChestId":0,"Metal":0,"Gem":0},{"Id":"y","Title":"t","Type":"Eid","Price":9,
        "RemainingTime":"1500","ChestId":0,"Metal":0,"Gem":0}]})"));
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(others[0].RemainingTime, kNow - 40ms);
    EXPECT_EQ(others[1].RemainingTime, kNow + 1500ms);

    const auto pack = [&](std::string_view changes) {
        return std::get<2>(read(BundlesWithPack(changes))).value().at(0);
    };
    // The end is moved to the device's clock: 13:00 less the server's 10:00 is 3 hours, added to
    // kNow. The device's own date therefore has no effect on how long the pack lasts.
    EXPECT_THAT(pack("{}"), FieldsAre(9, "نوروز", "Nowruz", "fa", "en", "s", "p", DateTime{}, kNow + 3h, 0, 1, 5, 100,
                                      ChestType::WarPack, true));
    // Unlike the types of shop chests, a pack's chest name is matched by case: "warpack" is found
    // and "WarPack" gives NONE.
    EXPECT_EQ(pack(R"({"Gift_ChestId":"WarPack"})").Gift_ChestId, ChestType::NONE);
}

// One bad part costs the whole answer. The faults are a timer with two parts, a null list, a
// number where Used should be a boolean, a skin group without its timer, a date without a time,
// and a null name.
TEST_F(ShopMessagesTest, MalformedCataloguesAreDropped) {
    for (const char* fault :
         {R"({"RemainingTime_Shop":"5:00"})", R"({"Gem":null})", R"({"ShopVideoPacks":{"1":{"Used":1}}})",
          R"({"Skin":{"runic":{"TankId":2,"Price":1,"Claimed":false,"Off":0}}})"}) {
        const Json page = Json::Parse(Under("shop", With(kBarePage, fault)));
        EXPECT_TRUE(Drops(client().getShopComplete, "getShopComplete", page)) << fault;
    }
    for (const char* fault : {R"({"StartDate":"2020-03-19"})", R"({"StoreName":null})"}) {
        EXPECT_TRUE(Drops(client().getBundlesComplete, "getBundlesComplete", Json::Parse(BundlesWithPack(fault))))
            << fault;
    }
}

// The last two fields are optional totals. The one that was not sent stays nullopt and so differs
// from a total of 0, while the metal sent as 1520.7 is cut to 1520.
TEST_F(ShopMessagesTest, AFreePacksAnswerCarriesOnlyTheTotalsThatWereSent) {
    EXPECT_THAT(ReadOne(client().orderOccasionPackComplete, "orderOccasionPackComplete",
                        R"({"status":0,"purchase_token":"t","ChestDetail":null,"Metal":1520.7,"Gift_Gem":5})"),
                FieldsAre(0, 0, IsFalse(), 5, 0, "t", std::nullopt, 1520));
}

// A reward that cannot be read falls back to Metal with value 0, while the totals of 30 gems and
// 400 metal are kept. For a chest, the outer ChestId wins when it is a known name: RoyalPack gives
// 5 in place of the detail's 2, and "crate" leaves the 2. With no outer ChestId the type falls
// back to Metal but the chest detail is still kept.
TEST_F(ShopMessagesTest, AGiftCodesTotalsSurviveABadReward) {
    const struct {
        const char* content;
        ShopStuffType type;
        int value;
        std::optional<int> chestId;
    } cases[] = {
        {"null", ShopStuffType::Metal, 0},
        {R"({"Type":"Gem","Value":25.5})", ShopStuffType::Gem, 25},
        {R"({"Type":"Gem"})", ShopStuffType::Metal, 0},
        {R"({"Type":"Chest","ChestId":"RoyalPack","ChestDetail":{"Metal":1,"AmmoCard":{},"ChestId":2}})",
         ShopStuffType::Chest, 0, 5},
        {R"({"Type":"Chest","ChestId":"crate","ChestDetail":{"Metal":1,"AmmoCard":{},"ChestId":2}})",
         ShopStuffType::Chest, 0, 2},
        {R"({"Type":"Chest","ChestDetail":{"Metal":1,"AmmoCard":{},"ChestId":2}})", ShopStuffType::Metal, 0, 2},
    };
    for (const auto& [content, type, value, chestId] : cases) {
        const BoonResult boon = ReadOne(client().orderBoonComplete, "orderBoonComplete",
                                        With(R"({"Status":0,"Gem":30,"Metal":400.5})", Under("Content", content)));
        // The fourth field, the chest's detail, is skipped here because the next check compares
        // its id.
        EXPECT_THAT(boon, FieldsAre(0, type, value, testing::_, 30, 400)) << content;
        EXPECT_EQ(boon.chestDetail ? std::optional(boon.chestDetail->ChestId) : std::nullopt, chestId) << content;
    }
}

TEST_F(ShopMessagesTest, OrdersAndGiftsBringTheirRewards) {
    EXPECT_THAT(ReadOne(client().orderShopOfferComplete, "orderShopOfferComplete",
                        R"({"Type":"FreeOffer","Name":"Gem","Metal":10.5,"Gem":7,"Result":{}})"),
                FieldsAre("FreeOffer", "Gem", IsFalse(), 10, 7));
    // The pack just watched comes back as used, so it is left out and 9 alone remains. The ammo id
    // may come as text.
    EXPECT_THAT(ReadOne(client().orderVideoPackComplete, "orderVideoPackComplete", R"({"Id":7,"Gem":1,"Metal":2,
                    "Content":{"Used":true,"Content":{"Name":"RareResource","Count":3,"Id":"12"}},
                    "videoPacks":{"7":{"Used":true},"9":{"Used":false}},"NewVideoAvailableTime":"3:0:0"})"),
                FieldsAre(7, ShopStuffType::Ammo, 3, 12, 2, 1, ElementsAre(FieldsAre(9, false)), kNow + 3h));
    // When a gift holds both ammo and gems, the ammo is the one reported.
    EXPECT_THAT(ReadOne(client().openDailyGiftComplete, "openDailyGiftComplete",
                        R"({"gift":{"AmmoT2":{"AmmoId":27,"Count":4},"Gem":5}})"),
                FieldsAre(DailyGiftType::AmmoType2, 4, 27));

    auto& coinChest = client().openCoinsChestComplete;
    // Status 1 means success. With another status there is no chest to read, and the result is
    // still delivered.
    EXPECT_THAT(Read(coinChest, "openCoinsChestComplete", R"({"status":2})"), FieldsAre(false, IsFalse()));
    EXPECT_THAT(Read(coinChest, "openCoinsChestComplete", R"({"status":1,"chestDetail":{"Metal":1,"AmmoCard":{}}})"),
                FieldsAre(true, IsTrue()));
}

}  // namespace
