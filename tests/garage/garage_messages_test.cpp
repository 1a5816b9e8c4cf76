/*
 * Checks both directions of the garage's wire traffic: the text that client calls put into `sent`,
 * and the records that listeners get out of the server's answers. An answer test feeds a payload
 * under its message name and matches the result with FieldsAre, which compares by position, so a
 * change in the member order of a record must be followed here. The row constants are complete
 * valid rows, and tests merge small JSON changes into them to show just what varies.
 */
#include "garage/ammo/ammo_records.h"
#include "garage/skins/skin_records.h"
#include "garage/tanks/tank_records.h"
#include "tests/support/answers_fixture.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using GarageMessages = AnswersTest;

// Leaves out AmmoCount, AmmoWeight, ResourceRequire, ViewBattleAmmoCount and Type, so that reading
// it unchanged shows their defaults: 5, 100, 0, 3 and Attacker.
constexpr const char* kTankRow = R"({"Id":2,"Level":3,"MaxHealth":900,"Damage":40,"Fuel":310,"PTFuel":120,"Degree":60,
    "Speed":700,"LevelRequire":4,"MetalRequire":1500,"EarnExp":25})";
constexpr const char* kAmmoRow = R"({"Id":7,"Name":"Cluster","PowerType":2,"LevelRequire":3,"Damage":120})";

// The whole text is compared, so key order and value types count: `Gem` goes out as the number 0
// in a tank upgrade but as true for the metal collector.
TEST_F(GarageMessages, RequestsTakeTheirWireForm) {
    client().RequestAvailableTankBuy();
    client().ChangePlayerTank(3);
    client().RequestUpdateTank(3, 2, false);
    client().RequestUpdateMetalColector(true, 4);
    client().ChangeTankSkin(3, "runic");
    client().UpdateAmmo(12, 1);
    EXPECT_THAT(sent, ElementsAre("RequestAvailableTankBuy", R"(ChangePlayerTank {"TankId":3})",
                                  R"(RequestUpdateTank {"Id":3,"UpLevel":2,"Gem":0})",
                                  R"(RequestUpdateMetalColector {"Gem":true,"UpLevel":4,"Name":"MetalColector"})",
                                  R"(ChangeTankSkin {"TankId":3,"skinName":"runic"})",
                                  R"(UpdateAmmo {"AmmoId":12,"Level":1})"));

    // Both upgrade requests report a missing connection through their return value, so the caller
    // can tell that the order did not go out.
    connected = false;
    EXPECT_FALSE(client().RequestUpdateTank(3, 2, false));
    EXPECT_FALSE(client().UpdateAmmo(12, 1));
}

TEST_F(GarageMessages, ATankRowFillsInWhatTheServerLeavesOut) {
    const auto read = [&](std::string_view changes) {
        const std::string rows = Under("Available", "[" + With(kTankRow, changes) + "]");
        return ReadOne(client().RequestAvailableTankBuyComplete, "requestAvailableTankBuyComplete", rows).at(0);
    };
    EXPECT_THAT(read("{}"), FieldsAre(2, 3, 4, 900, 40, 310, 120, 60, 700, 1500, 5, 25, 100, 0, 3, TankType::Attacker));
    EXPECT_THAT(
        read(R"({"AmmoCount":8,"AmmoWeight":140,"ResourceRequire":6,"ViewBattleAmmoCount":4,"Type":"Strategic"})"),
        FieldsAre(2, 3, 4, 900, 40, 310, 120, 60, 700, 1500, 8, 25, 140, 6, 4, TankType::Strategic));
}

// A missing Deck or skins list becomes nullopt, not an empty vector, while a missing
// UpdateResource becomes 0. A card that is no number is skipped alone: [3,"x",7] gives 3 and 7.
TEST_F(GarageMessages, AnOwnedTankTellsNoDeckFromAnEmptyOneAndSkipsBadCards) {
    const auto tanks = ReadOne(client().RequestPlayerTankComplete, "requestPlayerTankComplete", R"({"PlayerTank":[
        {"TankId":1,"Level":2},
        {"TankId":3,"Level":5,"UpdateResource":9,"Deck":[3,"x",7],"skins":["runic"],"selectedSkin":"runic"}]})");
    EXPECT_THAT(tanks, ElementsAre(FieldsAre(1, 2, 0, std::nullopt, std::nullopt, ""),
                                   FieldsAre(3, 5, 9, std::vector{3, 7}, std::vector<std::string>{"runic"}, "runic")));
}

TEST_F(GarageMessages, UpgradeAnswersCarryOnlyTheTotalsThatWereSent) {
    EXPECT_THAT(ReadOne(client().UpdateTankComplete, "UpdateTankComplete",
                        R"({"TankId":3,"TankLevel":4,"Gem":20,"Metal":1234.9,"UpdateResource":6,"Status":0})"),
                FieldsAre(0, 3, 4, 1234.9f, 20, 6));
    EXPECT_THAT(ReadOne(client().updateAmmoComplete, "updateAmmoComplete",
                        R"({"AmmoId":12,"Level":2,"Gem":5,"Metal":580.7,"State":0,"Exp":3,"CardCount":4})"),
                FieldsAre(3, 12, 2, 5, 580, 0, 4));
    // Totals that were not sent stay nullopt, so a listener can tell them from a real zero; the
    // missing ammo id reads as -1.
    EXPECT_THAT(ReadOne(client().updateAmmoComplete, "updateAmmoComplete", R"({"State":3})"),
                FieldsAre(std::nullopt, -1, 0, std::nullopt, std::nullopt, 3, 0));
}

// Damage may be one number or a comma list and ends as a list either way. The Rare upgrade asks
// for 0 metal and is dropped; Common and Scarce arrive as Ligh and Heavy, with Ligh first although
// the answer lists it last.
TEST_F(GarageMessages, TheAmmoCatalogueSplitsDamageAndDropsUnreachableUpgrades) {
    const std::string parts = With(kAmmoRow, R"({"Damage":"10,20,30","Weight":4,"Group":3,"RageRatio":0.25})");
    const std::string ammo = Under("Ammo", "[" + std::string(kAmmoRow) + "," + parts + "]");
    const auto catalogue =
        ReadOne(client().requestAvailableAmmoBuyComplete, "requestAvailableAmmoBuyComplete", With(ammo, R"({
        "Rage":[{"Id":1,"From":500,"To":1100}],
        "AmmoLevel":[{"Level":4,"Scarce":{"MetalRequire":90,"EarnExp":8,"CardRequire":2},
                                "Rare":{"MetalRequire":0,"EarnExp":5,"CardRequire":4},
                                "Common":{"MetalRequire":30,"EarnExp":3,"CardRequire":10}}]})"));

    EXPECT_THAT(catalogue.ammo,
                ElementsAre(FieldsAre(0, 7, "\"Cluster\"", 2, AmmoElement::Misc, 3, ElementsAre(120), 1, 0.5f),
                            FieldsAre(0, 7, testing::_, 2, AmmoElement::Fire, 3, ElementsAre(10, 20, 30), 4, 0.25f)));
    EXPECT_FALSE(catalogue.multipliers);
    EXPECT_THAT(catalogue.rageLevels.value(), ElementsAre(FieldsAre(1, 500, 1100)));
    EXPECT_THAT(catalogue.updateRequires.value(),
                ElementsAre(FieldsAre(AmmoType::Ligh, 4, 30, 10, 3), FieldsAre(AmmoType::Heavy, 4, 90, 2, 8)));
}

TEST_F(GarageMessages, OwnedAmmoComesWithTheMetalRewardsOfTheDay) {
    const auto read = [&](std::string_view payload) {
        return Read(client().requestPlayerAmmoComplete, "requestPlayerAmmoComplete", payload);
    };
    // An owned ammo without a level counts as level 1 with no cards. The remaining time is in
    // milliseconds and becomes a point in time: 90000.7 gives 90 seconds after kNow, and no value
    // gives kNow itself.
    EXPECT_THAT(read(R"({"Ammo":[{"AmmoId":12}]})"), FieldsAre(ElementsAre(FieldsAre(12, 0, 1)), 0, kNow));
    EXPECT_THAT(read(R"({"Ammo":[{"AmmoId":5,"Level":3,"CardCount":8}],"MetalRewardCount":2,
                         "MetalRewardRemainingTime":90000.7})"),
                FieldsAre(ElementsAre(FieldsAre(5, 8, 3)), 2, kNow + 90s));
}

// Keys and changes are trimmed, so " runic " becomes runic. Tank 4 has no Skins and keeps an empty
// list, and the tanks stay in the order sent, 4 before 2. The unknown change "x" sets no flag.
TEST_F(GarageMessages, TheSkinTableIsKeyedByTankAndSkin) {
    const auto table = ReadOne(client().requestSkinsComplete, "requestSkinsComplete", R"({"skins":{"4":{},
        "2":{"Skins":{" runic ":{"name":{"en":"Runic","fa":"رونی"},"rarity":"mythic","changes":[" Color","vfx","x"]}}}}})");
    const auto runic = FieldsAre("runic", "رونی", "Runic", SkinRarity::Epic, true, false, false, true, false);
    EXPECT_THAT(table, ElementsAre(FieldsAre(4, testing::IsEmpty()), FieldsAre(2, ElementsAre(runic))));
}

// Unlike a bad card in a deck, a null, a number sent as text or a fraction in a whole-number field
// costs every row, so the listener never sees a partial table.
TEST_F(GarageMessages, OneBadRowDropsTheWholeTable) {
    for (const char* fault : {R"({"EarnExp":null})", R"({"Fuel":"310"})", R"({"Speed":1.5})"}) {
        const Json rows = Json::Parse(Under("Available", "[" + With(kTankRow, fault) + "]"));
        EXPECT_TRUE(Drops(client().RequestAvailableTankBuyComplete, "requestAvailableTankBuyComplete", rows)) << fault;
    }
    // An empty part between two commas counts as a fault too, not as zero damage.
    for (const char* fault : {R"({"Name":null})", R"({"Damage":"10,,30"})"}) {
        const Json rows = Json::Parse(Under("Ammo", "[" + With(kAmmoRow, fault) + "]"));
        EXPECT_TRUE(Drops(client().requestAvailableAmmoBuyComplete, "requestAvailableAmmoBuyComplete", rows)) << fault;
    }
}

}  // namespace
