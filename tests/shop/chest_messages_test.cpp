/*
 * Checks chest messages in both directions: the text that OrderChest puts on the line, and the
 * structures made from the server's JSON. Many payloads are damaged on purpose, with numbers as
 * text, missing fields and unknown names, and the expected values show what each gap turns into.
 * Times arrive in milliseconds and are checked against the fixture's kNow.
 */
#include "shop/chests/chest_records.h"
#include "tests/support/answers_fixture.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using ChestMessagesTest = AnswersTest;

TEST_F(ChestMessagesTest, OnlyASlotsOrderNamesAnAction) {
    client().OrderChest(2, "shop", OrderChestAct::NONE, 0);
    client().OrderChest(0, "battle", OrderChestAct::OpenWithGem, 3);
    EXPECT_THAT(sent, ElementsAre(R"(OrderChest {"ChestId":2,"Type":"shop","Num":0})",
                                  R"(OrderChest {"ChestId":0,"Type":"battle","Action":"openWithGem","Num":3})"));
}

TEST(ChestContent, IsRevealedInOrderWithNewAmmoLast) {
    // A card without a count is one card, Rare becomes 2 and an unknown type 0; an unreadable
    // chest number becomes 0. The cards keep the order of the message, 12 before 5.
    const C_ChestDetail chest = ConvertJsonToC_ChestDetail(Json::Parse(R"({"Metal":80,"ChestId":"not a number",
        "NewAmmo":{"any":{"Id":31}},"TankCard":{"0":{"Count":1},"6":{"Count":2}},
        "AmmoCard":{"12":{"Type":"Rare"},"5":{"Type":"Odd","Count":4}}})"));
    EXPECT_EQ(chest.ChestId, 0);
    EXPECT_THAT(chest.ChestAmmo, ElementsAre(FieldsAre(12, 1, 2, false), FieldsAre(5, 4, 0, false)));

    using enum ChestDetailItemType;
    // The card of tank 0 gets no item, and ammo 31 moves to the end although the message names it
    // before the other cards.
    EXPECT_THAT(RevealItems(chest), ElementsAre(FieldsAre(Metal, 0, 80, false), FieldsAre(Bullet, 12, 1, false),
                                                FieldsAre(Bullet, 5, 4, false), FieldsAre(Tank, 6, 2, false),
                                                FieldsAre(Bullet, 31, 1, true)));
}

TEST_F(ChestMessagesTest, ASlotsTimesCountFromNow) {
    constexpr const char* kSlot = R"({"ChestType":" WarPack ","RiseTime":"","VideoTimeRem":"","VideoCount":"3"})";
    const struct {
        const char* changes;
        C_ChestSlot slot;
    } cases[] = {
        {"{}", {ChestType::WarPack, {}, kNow + 5min, false}},
        {R"({"RiseTime":90000,"VideoTimeRem":"2500.9"})", {ChestType::WarPack, kNow + 90s, kNow + 2500ms, true}},
        {R"({"RiseTime":"-2500","VideoTimeRem":-1500})", {ChestType::WarPack, kNow, kNow - 1500ms, true}},
        {R"({"ChestType":"PassChest1"})", {ChestType::NONE, {}, kNow + 5min, false}},
    };
    for (const auto& [changes, slot] : cases) {
        EXPECT_THAT(ConvertJsonToChestSlotItem(Json::Parse(With(kSlot, changes))),
                    FieldsAre(slot.chestType, slot.unlockTime, slot.videoAvailableTime, slot.unlocking, 3))
            << changes;
    }
}

TEST_F(ChestMessagesTest, AShopChestIsBoughtExactlyWhenItsContentComes) {
    const auto read = [&](std::string_view payload) {
        return Read(client().orderChestComplete, "orderChestComplete", payload);
    };
    EXPECT_THAT(read(R"({"status":3})"), FieldsAre(3, testing::IsFalse()));
    // The content overrules the status: 3 is read as 1 once a chest comes along.
    EXPECT_THAT(read(R"({"status":3,"chestDetail":{"Metal":5,"AmmoCard":{},"NewAmmo":[{"Id":31}]}})"),
                FieldsAre(1, testing::IsTrue()));
}

TEST_F(ChestMessagesTest, ASlotsAnswerArrivesEvenWithABadContent) {
    const auto read = [&](std::string_view payload) {
        return ReadOne(client().orderBattleChestComplete, "orderBattleChestComplete", payload);
    };
    // Content without AmmoCard is dropped, but the rest of the answer is still delivered, with -1
    // for the amounts that were not sent.
    EXPECT_THAT(read(R"({"action":"video","num":2,"chestDetail":{"Metal":5}})"),
                FieldsAre(0, testing::IsFalse(), 2, OrderChestAct::Video, -1, -1, -1, kNow, kNow, 0));
    EXPECT_THAT(read(R"({"result":6,"action":"open","num":4,"gem":7,"oil":8,"metal":900.5,"riseTime":"60000",
                         "videoTimeRem":-1000,"videoCount":2,"chestDetail":{"Metal":5,"AmmoCard":{}}})"),
                FieldsAre(6, testing::IsTrue(), 4, OrderChestAct::Open, 7, 8, 900, kNow + 1min, kNow - 1s, 2));
}

}  // namespace
