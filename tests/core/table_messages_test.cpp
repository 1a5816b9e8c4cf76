/*
 * Feeds server messages to the client's handlers and checks the rows read from them, and tests the
 * level parser directly. Read takes a handler field, the event's name and the JSON, and gives back
 * what the handler receives as a tuple; Drops holds for a message that must be refused as a whole.
 * Json objects are built in place where a test needs many similar rows.
 */
#include <fmt/format.h>

#include "core/protocol/level_tables.h"
#include "core/state/game_config.h"
#include "tests/support/protocol_fixture.h"
#include "tutorial/tutorial_gift.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using TableMessagesTest = ProtocolTest;

// Flattens the rows to one string, in the order name, level, minimum, maximum, XP level, so a
// single comparison checks both content and order.
std::string Listed(const std::vector<C_Level>& rows) {
    std::string text;
    for (const C_Level& row : rows) {
        text += fmt::format("{} {} {} {} {};", row.Name, row.Level, row.LMinValue, row.LMaxValue, row.XPLevelRequire);
    }
    return text;
}

TEST(LevelTables, TheCompactTextExpands) {
    const std::string mill = "IronMill 0 0 0 0;";
    const std::string collector = "MetalColector 0 0 0 0;";
    // An entry reads level:min:max, and a missing number counts as 0: 1::7 runs from 0 to 7, and
    // :4:5 is level 0, which replaces the default row of that building. Entries such as x:1:2, a
    // blank or 4:4 give no row. The result is ordered by name and level, whatever the order in the
    // text, and both collectors keep a level 0 row even when no group names them.
    const std::pair<const char*, std::string> cases[] = {
        {"no groups", mill + collector},
        {"$XP%2:100:250!1:0:100", "Exp 1 0 100 0;Exp 2 100 250 0;" + mill + collector},
        {"$MC%1*!2#5", mill + collector + "MetalColector 1 0 0 0;MetalColector 2 0 5 0;"},
        {"$MC%:4:5", mill + "MetalColector 0 4 5 0;" + collector},
        {"$Boost%1::7!x:1:2! !4:4!5#!", "Boost 1 0 7 0;Boost 5 0 0 0;" + mill + collector},
        {"$TS%1^$AS%1& ", "AmmoShop 1 0 0 0;" + mill + collector + "TankShop 1 0 0 0;"},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(Listed(ParseLevelRows({{"l", text}})), rows) << text;
    // A group without its % is an error, unlike a bad entry, which is skipped.
    EXPECT_THROW(ParseLevelRows({{"l", "$XP"}}), JsonError);
}

TEST(LevelTables, ABuildingGainsALevelWhereItsProductionChanges) {
    Json rows;
    int xpLevel = 0;
    for (const int rate : {10, 10, 15, 15, 20}) {
        ++xpLevel;
        rows.Push({{"Exp", xpLevel},
                   {"CollectInHour1", rate},
                   {"Storage1", xpLevel * 100},
                   {"CollectInHour2", xpLevel < 4 ? 0 : 7},
                   {"Storage2", 50}});
    }
    // The first collector's rate changes at XP levels 1, 3 and 5, which become its levels 1, 2 and
    // 3. Storage lands in the minimum and the rate in the maximum: XP level 3 gives "2 300 15 3".
    EXPECT_EQ(Listed(ParseLevelRows({{"l", ""}, {"metalCollector", rows}})),
              "IronMill 0 0 0 0;IronMill 1 50 7 4;"
              "MetalColector 0 0 0 0;MetalColector 1 100 10 1;MetalColector 2 300 15 3;MetalColector 3 500 20 5;");
}

TEST_F(TableMessagesTest, ArenasChestsAndQuestsComeWithTheLevels) {
    const auto [levels, arenas, chests, quests] =
        Read(client().getEncLevelsComplete, "getEncLevelsComplete", R"({"l":"",
        "a":[{"Id":1,"Max":300,"DestroyReward":{"Metal":9},"Bombardment":{"Yellow":2,"Red":3,"Purple":4}}],
        "c":[{"Type":"PassChest3","OpenTime":2.5,"Content":[{"FromMetal":10,"ToMetal":20,"ResourceCount":5,"Arena":1,
              "GemRequire":7,"AbsolutelyTankCard":2}]},{"Type":"box","Content":[]}],
        "m":[{"Items":[{"Order":1,"Id":"W_1","Type":"W","Medal":true,"Content":{"Stars":9,"Wins":5,"GemReward":2}}]},
             {"Items":[{"Order":2,"Id":"M_1","Type":"M","Medal":"true","Content":{"MetalCollected":1E10}}]}]})");
    EXPECT_THAT(arenas, ElementsAre(FieldsAre(1, 300, 9, 2, 3, 4)));
    // The type "box" is read as AmmoPack, and its absent OpenTime as 0.
    EXPECT_THAT(chests, ElementsAre(FieldsAre(ChestType::PassChest3,
                                              ElementsAre(FieldsAre(1, 10, 20, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 2)), 2.5f),
                                    FieldsAre(ChestType::AmmoPack, ElementsAre(), 0)));
    // Medal must be a JSON true; the string "true" counts as false. 1E10 is beyond 32 bits and has
    // to arrive whole.
    EXPECT_THAT(quests, ElementsAre(FieldsAre("W_1", "W", true, 2, 0, 9, 0, 0, 0, 1),
                                    FieldsAre("M_1", "M", false, 0, 0, 10'000'000'000, 0, 0, 0, 2)));
}

TEST_F(TableMessagesTest, TheConfigurationKeepsItsDefaultsWhereTheServerIsSilent) {
    // The addition lands inside ClanSetting, after its last value, so it must be empty or begin
    // with a comma.
    const auto answer = [](const std::string& more) {
        return Json::Parse(R"({"ClanSetting":{"MinExp":200,"NewClanMetalReq":1000)" + more + "}}");
    };
    auto& field = client().getGameConfigsComplete;
    const auto read = [&](const std::string& more) {
        return std::get<0>(Answer(field, "getGameConfigComplete", answer(more)).value());
    };
    const auto reward = [&](const std::string& gift) {
        const GameConfig config = read(R"(,"EnterReferIdGift":)" + gift);
        return std::pair(config.EnterReferIdReward_Type, config.EnterReferIdReward_Value);
    };
    EXPECT_EQ(read("").CreateClanMetalRequire, 1000);
    EXPECT_EQ(read("").NoFireThreshold, 2);
    EXPECT_EQ(read(R"(,"NoFireTreshold":4)").NoFireThreshold, 4);
    EXPECT_EQ(read(R"(,"InstagramGiftGem":"20")").InstagramGiftGem, 20);
    // The fraction is cut off, not rounded. Type is matched by case, and with "gem" the value is
    // lost too, leaving Tank and 0.
    EXPECT_EQ(reward(R"({"Type":"Gem","Value":50.7})"), std::pair(ShopStuffType::Gem, 50));
    EXPECT_EQ(reward(R"({"Type":"gem","Value":50})"), std::pair(ShopStuffType::Tank, 0));
    // With AttackerTank alone in this object the whole message is dropped, rather than filled up
    // with defaults.
    EXPECT_TRUE(Drops(field, "getGameConfigComplete", answer(R"(,"HealthDownOnZiroAmmo":{"AttackerTank":1})")));
}

TEST_F(TableMessagesTest, TutorialGiftsMayLeaveOutTankCards) {
    const auto [gifts] = Read(client().getTutorialStepsComplete, "getTutorialStepsComplete",
                              R"({"TutorialStep":[{"Step":50,"Gem":1,"Metal":2,"Ammo":[{"Id":12,"Count":3}]}]})");
    EXPECT_THAT(gifts, ElementsAre(FieldsAre(50, 1, 2, ElementsAre(FieldsAre(12, 3, 0, false)), ElementsAre())));
}

TEST_F(TableMessagesTest, RootKeysNameModelsRatherThanBundles) {
    auto& field = client().getDownloadableAssetsComplete;
    const std::string event = "getDownloadableAssetsComplete";
    // skin_root gives the model for skin and makes no row itself; a_rooted makes none either. Rows
    // keep the order of the message, b before a, and a version may be a number or a string up to
    // 4294967295, the largest 32-bit value.
    const auto [assets] = Read(field, event, R"({"data":{"http://b/":{"skin_root":"Tank","skin":"4294967295"},
                                                         "http://a/":{"avatars":7,"a_rooted":1}}})");
    EXPECT_THAT(assets, ElementsAre(FieldsAre("http://b/", "skin", 4294967295u, "Tank"),
                                    FieldsAre("http://a/", "avatars", 7u, "")));
    EXPECT_THAT(std::get<0>(Read(field, event, "{}")), ElementsAre());
    // One below and one above the range of a version, then a value that is no object: each costs
    // the whole message.
    for (const char* bundles : {R"({"x":-1})", R"({"x":4294967296})", "7"}) {
        EXPECT_TRUE(Drops(field, event, {{"data", Json{{"url", Json::Parse(bundles)}}}})) << bundles;
    }
}

}  // namespace
