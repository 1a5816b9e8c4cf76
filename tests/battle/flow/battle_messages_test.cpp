/*
 * Pins the battle messages in both directions. Calls on the client are compared with the exact
 * text they send, and JSON answers are either read into records or dropped when a field is absent,
 * mistyped or out of range. Participant and JoinAnswer build a smallest valid join, which the join
 * cases extend or damage. Some cases call a converter directly, where a refusal shows as a
 * JsonError.
 */
#include "battle/flow/battle_parsers.h"
#include "engine/core/math.h"
#include "garage/ammo/ammo_records.h"
#include "tests/support/protocol_fixture.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using BattleMessagesTest = ProtocolTest;

// Holds only fields that a join cannot do without. OneBadParticipantDropsTheJoin removes each in
// turn and expects a drop, so an optional field added here would make that test fail.
Json Participant() {
    return Json::Parse(R"({"DisplayName":"Sara","Id":"A","Damage":28,"Health":520,"Fuel":800,"PTFuel":250,"Degree":55,
        "Speed":750,"TankId":3,"TankLevel":2,"Team":1,"Avatar":9,"StartPosition":2,"P_Type":2,"Trophy":12,
        "AmmoShopLevel":1,"DisplayId":"D","ClanName":"","WinnerSerise":0,"WinnerSeriseMax":4,"WinsCount":8,
        "MaxTrophy":40,"ExpLevel":3,"Arena":1})");
}

Json JoinAnswer(const Json& participant) {
    return {{"GroupId", "G"},
            {"PlayerCount", 1},
            {"BackgroundId", 3},
            {"MapId", 12},
            {"PlayerList", std::vector{participant}}};
}

TEST_F(BattleMessagesTest, RequestsTakeTheirWireForm) {
    auto& c = client();
    c.JoinBattle(2, {5, -1, 0});
    c.JoinBattle(3, {-1, -1});
    c.FuelDone(1.5f, 2, 350);
    c.TargetDone(60, 45.1f, true, 12, false);
    c.HealthDone(99.5f, 30, {{4, 0, "A"}, {1, 20, "B"}});
    c.RequestNextTurn({{0, 7.5f}, {10, 8}}, 1360);
    c.AIHealthDone(10, 0, {});
    c.SendAIPing(3, true);
    c.LeftBattle();
    // A deck slot of -1 is left out while 0 is a real id, so 5, -1, 0 goes out as [5,0], and a
    // deck of nothing but -1 becomes null. The map sends heights without their x: 7.5 and 8.
    EXPECT_THAT(sent,
                ElementsAre(R"(JoinBattle {"Count":2,"Deck":[5,0]})", R"(JoinBattle {"Count":3,"Deck":null})",
                            R"(FuelDone {"x":1.5,"y":2,"r":350})",
                            R"(TargetDone {"power":60,"angle":45.1,"fired":true,"bulletId":12,"isSpecial":false})",
                            R"(HealthDone {"Health":99.5,"WasteHealth":30,"BattleObjects":)"
                            R"({"4":{"Id":4,"Health":0,"PID":"A"},"1":{"Id":1,"Health":20,"PID":""}}})",
                            R"(RequestNextTurn {"Map":[7.5,8],"MapSize":1360})",
                            R"(AIHealthDone {"health":10,"AIhealth":0,"AmmoLeft":{},"BattleObjects":{}})",
                            R"(SendAIPing {"i":3,"t":1})", "LeftBattle {}"));
}

TEST_F(BattleMessagesTest, JoiningAPlayerOrABot) {
    Json answer = JoinAnswer(Participant());
    const auto [id, players, background, map, noAmmo, noGifts] =
        Answer(client().joinBattleComplete, "joinBattleComplete", answer).value();
    EXPECT_EQ(std::tie(id, background, map), std::tuple("G", 3, 12));
    EXPECT_EQ(std::tie(players.at(0).PositionIndex, players[0].PTFuel, players[0].IsAI), std::tuple(2, 250, false));
    EXPECT_FALSE(noAmmo);
    EXPECT_TRUE(noGifts.empty());

    // P_Type 1 makes the participant a bot, where 2 did not.
    answer = JoinAnswer(Participant().Set("P_Type", 1).Set("ClanFlag", {}));
    answer.Set("PlayerAmmo", Json::Parse(R"([{"AmmoId":7,"Level":2}])"));
    answer.Set("BattleObjects", Json::Parse(R"({"3":{"Id":"Damage","Gift":"1.5"}})"));
    const auto bot = Answer(client().joinBattleComplete, "joinBattleComplete", answer).value();
    EXPECT_TRUE(std::get<1>(bot).at(0).IsAI);
    EXPECT_EQ(std::get<4>(bot).value().at(0).AmmoId, 7);
    // The object's number is taken from its key, "3", and the gift's size is accepted as quoted
    // text.
    EXPECT_THAT(std::get<5>(bot), ElementsAre(FieldsAre(3, "Damage", 1.5f)));
}

TEST_F(BattleMessagesTest, OneBadParticipantDropsTheJoin) {
    const Json whole = Participant();
    // The loop walks the members of whole and erases from a copy, because erasing from the object
    // being walked would disturb the loop.
    for (const auto& member : whole.Members()) {
        Json participant = whole;
        participant.Erase(member.key);
        EXPECT_TRUE(Drops(client().joinBattleComplete, "joinBattleComplete", JoinAnswer(participant))) << member.key;
    }
    // ClanFlag may be absent, yet a quoted number in it still drops the join.
    for (const char* quoted : {"ClanFlag", "Trophy"}) {
        EXPECT_TRUE(
            Drops(client().joinBattleComplete, "joinBattleComplete", JoinAnswer(Participant().Set(quoted, "3"))))
            << quoted;
    }
}

TEST_F(BattleMessagesTest, TheAnswersOfATurn) {
    auto& c = client();
    Json aim = Json::Parse(R"({"Id":"A","Power":60,"Angle":45,"Fired":"true","BulletId":1000})");
    // The absent level becomes 1, and a quoted Fired reads as false without being refused.
    EXPECT_THAT(ConvertJsonToC_Target(aim), FieldsAre(1, "A", 60, 45, false, 1000));
    // The id has to fit a signed 16-bit number, whose highest value is 32767.
    EXPECT_THROW(ConvertJsonToC_Target(aim.Set("BulletId", 32768)), JsonError);
    // Set changes aim in place, so the id is put back in range to leave Level as the only cause. A
    // Level may be absent, but not present and empty.
    EXPECT_THROW(ConvertJsonToC_Target(aim.Set("BulletId", 1).Set("Level", {})), JsonError);

    // Missing parts take defaults: 0 for the third field of a health entry, and -1 and 0 for a
    // card that names only its player.
    EXPECT_THAT(Read(c.getLastHealth, "getLastHealth", R"({"HealthList":[{"Id":"A","Health":9.5}],"NotFiredCount":2,
                    "battleObjects":{"4":{"DestroysPId":"B","Health":0}},"afterZeroDeck":[{"PlayerId":"A"}]})"),
                FieldsAre(ElementsAre(FieldsAre("A", 9.5f, 0)), ElementsAre(FieldsAre(4, 0, "B")),
                          ElementsAre(FieldsAre("A", -1, 0)), 2));
    EXPECT_TRUE(Drops(c.getLastHealth, "getLastHealth", Json::Object()));

    EXPECT_THAT(Read(c.requestNextTurnComplete, "requestNextTurnComplete", R"({"Turn":255,"Map":[1.5]})"),
                FieldsAre(255, ElementsAre(1.5f)));
    // The turn has to fit in one byte: 255 is read above, and 256 drops the whole message.
    EXPECT_TRUE(Drops(c.requestNextTurnComplete, "requestNextTurnComplete", {{"Turn", 256}, {"Map", Json::Array()}}));
    EXPECT_THAT(Read(c.GameMode, "GameMode", R"({"GameMode":5})"), FieldsAre(GameStatus::End));
    EXPECT_THAT(Read(c.GameMode, "GameMode", R"({"GameMode":3})"), FieldsAre(GameStatus::Loading));
}

TEST_F(BattleMessagesTest, TheEndOfABattle) {
    auto& c = client();
    const auto [result, cards] = Read(c.getGameResultComplete, "getGameResultComplete",
                                      R"({"GroupId":"G","WinnerTeam":1,"Cup":2,"ChestType":"RoyalPack","Trophy":9,
        "VideoRequire":true,"MetalReward":40,"HealthPrecents":[{"Id":"A","HealthPrecent":12.5},{"Id":"B","HealthPrecent":0}],
        "AfterZeroDeck":[{"AmmoId":"7","PercentDecHealth":15,"PlayerId":"A"}]})");
    EXPECT_THAT(result, FieldsAre("G", 1, 2, ChestType::RoyalPack, 9, true, 40,
                                  testing::Optional(ElementsAre(FieldsAre("A", 12.5f), FieldsAre("B", 0)))));
    // AmmoId is quoted in the answer and still reads as the number 7.
    EXPECT_THAT(cards, ElementsAre(FieldsAre("A", 7, 15)));
    EXPECT_TRUE(Drops(c.getGameResultComplete, "getGameResultComplete", Json::Parse(R"({"WinnerTeam":1,"Cup":2,
        "ChestType":"","Trophy":9})")));

    for (const char* left : {R"({"s":"1"})", R"({"s":1})"}) {
        EXPECT_THAT(Read(c.leftSearchComplete, "leftSearchComplete", left), FieldsAre(1)) << left;
    }
}

TEST_F(BattleMessagesTest, AnUnreadablePongIsIgnoredWithoutComplaint) {
    EXPECT_THAT(Read(client().getAIPong, "getAIPong", R"({"i":1,"game":1})"), FieldsAre(1, true));
    // Unlike s in the answer about leaving, i may not be quoted. A bad pong gives no value at all,
    // not one filled with defaults.
    for (const char* pong : {R"({"i":"1","game":1})", R"({"game":0})", R"({"i":3,"game":null})"}) {
        EXPECT_FALSE(Answer(client().getAIPong, "getAIPong", Json::Parse(pong))) << pong;
    }
}

TEST(BattleResult, OnlyTheEmptyTextMeansNoChest) {
    // Words are trimmed before they are matched, and those that name no chest, such as "none",
    // fall back to AmmoPack.
    const std::pair<const char*, ChestType> cases[] = {{"", ChestType::NONE},
                                                       {" WarPack ", ChestType::WarPack},
                                                       {"none", ChestType::AmmoPack},
                                                       {"passchest1", ChestType::AmmoPack}};
    for (const auto& [word, chest] : cases) {
        const Json result{{"WinnerTeam", 2}, {"Cup", 3}, {"ChestType", word}, {"Trophy", -20}, {"VideoRequire", false}};
        // The result carries no metal reward and no health percentages, so these read as 0 and as
        // no value.
        EXPECT_THAT(ConvertJsonToC_GameResult(result),
                    FieldsAre("", 2, 3, chest, -20, false, 0, testing::Eq(std::nullopt)))
            << word;
    }
}

}  // namespace
