/*
 * Checks how the client's messages about the pass, quests and referrals are written to and read
 * from JSON, without a running game. Requests are compared as exact text. Answers are built by
 * laying a few members over a base document, then handed to the client's event of that name, and
 * the resulting records are compared field by field. Many cases pin how lenient a reader is: which
 * members may be missing, be text instead of a number, or differ in letter case, and which faults
 * make the whole answer drop.
 */
#include "progression/pass/pass_records.h"
#include "progression/quests/quest_records.h"
#include "progression/quests/quest_texts.h"
#include "progression/referral/referral_records.h"
#include "tests/support/answers_fixture.h"
#include "ui/text/language.h"

namespace {

using namespace std::chrono_literals;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsFalse;
using testing::IsTrue;

// A complete answer that tests vary by replacing single members. It is irregular on purpose of the
// checks below: a progress entry without a quest, a fraction in a count, a step sent as text, a
// gift with two members, and no achievements at all.
constexpr const char* kQuests = R"({
    "quests":{"Trophy":{"Any":60,"Gem":0,"Metal":100,"Exp":2,"Coin":5},
              "WinsInTurn":{"Turn":4,"Wins":2,"Gem":3,"Metal":0,"Exp":1,"Coin":10}},
    "questValueList":{"WinsInTurn":{"Value":-1},"Gone":{"Value":1},"Trophy":{"Value":3.9}},
    "rem":1500.9,"coin":15,"coinRequire":40,"coinsChestType":"RoyalPack",
    "dailyGift":{"Gifts":{"a":{"Coins":200},"b":{"Gem":5,"AmmoT2":1}}},
    "dailyGiftContentStep":"2","dailyGiftRemainTime":-4000})";

class ProgressionMessages : public AnswersTest {
protected:
    // The server's "now" stands for kNow on the device, so a time two hours after it must be read
    // as kNow + 2h. The season sits two levels deep in the answer.
    PlayerPass Pass(std::string_view members) {
        const std::string result = With(R"({"now":"2020-01-01T10:00:00.000Z"})", members);
        return ReadOne(client().getPlayerPassComplete, "getPlayerPassComplete",
                       Under("Result", Under("result", result)));
    }
};

TEST_F(ProgressionMessages, RequestsTakeTheirWireForm) {
    client().GetPlayerPass(4, -1);
    client().ClaimBattlePass(4, 2, true);
    client().OpenQuest("", QuestMessages::kClaimAchievement, "Wins", "w1");
    client().SetReferId("D1");
    client().OpenRefferalFriendGift("P2", 5);
    // Member names, their letter case and their order all count here: PassId in one request is
    // passId in the next, and xpLevel is written before referId although the call takes them the
    // other way round.
    EXPECT_THAT(
        sent, ElementsAre(R"(GetPlayerPass {"PassId":4,"PrPassId":-1})",
                          R"(ClaimBattlePass {"passId":4,"passStep":2,"rewardType":"premium"})",
                          R"(OpenQuest {"quest":"","Method":2,"Type":"Wins","ItemId":"w1"})",
                          R"(SetReferId {"referId":"D1"})", R"(OpenRefferalFriendGift {"xpLevel":5,"referId":"P2"})"));
}

TEST_F(ProgressionMessages, ASeasonIsMovedToTheDevicesClock) {
    const PlayerPass pass = Pass(R"({"CurrentPassStars":"44","NextSeason":"2020-01-03T10:00:00.000Z",
        "CurrentPass":{"Id":"4","PremActivated":"True","Info":"broken","FreeRewards":{
            "2":{"Type":"RandomAmmo2","Value":"6","Claimed":"True","UnlockTime":"2020-01-01T12:00:00.000Z"},
            "1":{"Type":"chest","ChestId":"PassChest3","Claimed":true},
            "3":{"Type":"pony"}}}})");
    EXPECT_EQ(pass.currentPassStars, 44);
    EXPECT_EQ(pass.nextSeasonDateTime, kNow + 48h);
    EXPECT_THAT(pass.currentPass, FieldsAre(4, DateTime{}, _, testing::IsEmpty(), true, IsFalse()));
    // Rewards keep the order of the answer, 2, 1, 3, and are not sorted by step. Claimed counts
    // only as a JSON true, so the text "True" leaves step 2 unclaimed, while the same text does
    // activate the premium track. An unknown type becomes Metal with value 0 and does not drop the
    // season.
    EXPECT_THAT(
        pass.currentPass.FreeRewareds,
        ElementsAre(FieldsAre(2, ShopStuffType::UnknownAmmo, 6, ChestType::NONE, AmmoType::Medium, kNow + 2h, false),
                    FieldsAre(1, ShopStuffType::Chest, 0, ChestType::PassChest3, AmmoType::None, DateTime{}, true),
                    FieldsAre(3, ShopStuffType::Metal, 0, ChestType::NONE, AmmoType::None, DateTime{}, false)));

    // An answer without a season is still accepted: the pass gets id 0 and the next season lies
    // far ahead.
    const PlayerPass none = Pass("{}");
    EXPECT_EQ(none.currentPass.id, 0);
    EXPECT_EQ(ToLocalCalendar(none.nextSeasonDateTime).year, 2040);
}

TEST_F(ProgressionMessages, OnlyReachedUnlockedRewardsOfAnActiveTrackAreUnclaimed) {
    // An unlock time equal to the present counts as unlocked, one second later does not. So 45
    // stars reach three steps but give only free 1 and 2; the active premium track adds its step
    // 2, as step 1 is claimed.
    BattlePass pass{.FreeRewareds = {{.id = 1}, {.id = 2, .unlockTime = kNow}, {.id = 3, .unlockTime = kNow + 1s}},
                    .PremiumRewards = {{.id = 1, .claimed = true}, {.id = 2}}};
    EXPECT_EQ(pass.GetUnclaimedCount(29), 1);
    EXPECT_EQ(pass.GetUnclaimedCount(45), 2);
    pass.PremiumActivated = true;
    EXPECT_EQ(pass.GetUnclaimedCount(45), 3);
}

TEST(PassPresentation, ATitleFallsBackToEnglish) {
    const BattlePassMetaData translated{.titleFA = "fa", .titleEN = "en"};
    SetLanguage(Languages::Arabic);
    EXPECT_EQ(translated.GetTitle(), "en");
    SetLanguage(Languages::Persian);
    EXPECT_EQ(translated.GetTitle(), "fa");
    // Persian is still set here, so this covers a missing Persian title, where the first check
    // covers a language without a title of its own.
    EXPECT_EQ(BattlePassMetaData{.titleEN = "en"}.GetTitle(), "en");
}

TEST(QuestTexts, AnUnknownQuestHasNone) {
    const C_Quest known{.name = "DamagesInDay", .value = 12345};
    EXPECT_THAT(QuestRowText(known), testing::HasSubstr("12345"));
    EXPECT_NE(QuestTitle(known), "");
    EXPECT_EQ(QuestTitle({.name = "WinsWithTank"}), "");
    // Joining the row text and the title checks in one go that both are empty.
    EXPECT_EQ(QuestRowText({.name = "Juggling"}) + QuestTitle({.name = "Juggling"}), "");
}

TEST_F(ProgressionMessages, AClaimsRewardIsReadByItsName) {
    const auto claim = [&](std::string_view reward) {
        return ReadOne(
            client().claimBattlePassComplete, "claimBattlePassComplete",
            With(R"({"id":4,"step":2,"type":"Premium","state":"ok","gem":120.9,"metal":7})", Under("reward", reward)));
    };
    EXPECT_THAT(claim("null"), FieldsAre(4, 2, true, "ok", IsFalse(), 120, 7));

    // Reward names must match in letter case: "gem" still gives a reward, but an empty default
    // one. An id may be text or a number, and a missing Count is read as 0.
    const std::pair<const char*, Reward> cases[] = {
        {R"({"Name":"Gem","Count":5})", {.type = ShopStuffType::Gem, .value = 5}},
        {R"({"Name":"ScarceResource","Count":2,"Id":"33"})", {ShopStuffType::Ammo, {}, AmmoType::Heavy, 2, 33}},
        {R"({"Name":"Tank","Count":3,"Id":6})", {.type = ShopStuffType::Tank, .value = 3, .id = 6}},
        {R"({"Name":"Avatar","AvatarId":40})", {.type = ShopStuffType::Avatar, .id = 40}},
        {R"({"Name":"gem","Count":5})", {}},
    };
    for (const auto& [json, reward] : cases) {
        EXPECT_THAT(claim(json).reward.value(),
                    FieldsAre(reward.type, IsFalse(), reward.ammoType, reward.value, reward.id))
            << json;
    }
    const auto chest = claim(R"({"Name":"Chest","ChestId":"PassChest2","ChestContent":{"Metal":1,"AmmoCard":{}}})");
    EXPECT_EQ(chest.reward.value().chestDetail.value().ChestId, 8);

    // A missing star count is read as -1, which keeps it apart from a real count of 0.
    EXPECT_THAT(
        ReadOne(client().buyPassStepComplete, "buyPassStepComlete", R"({"state":"ok","id":4,"step":3,"gem":90})"),
        FieldsAre("ok", 4, 3, -1, 90));
}

TEST_F(ProgressionMessages, TheQuestsAnswerJoinsTargetsProgressGiftsAndAchievements) {
    const auto [daily, achievements] = Read(client().getQuestsComplete, "getQuestsComplete", With(kQuests, R"({
        "mainQuestReward":{"w1":{"GetReward":true},"w2":{"GetReward":"true"}},
        "mainQuestValue":{"Wins":"many","Install":31536000000.5,"Arena":"3.9"}})"));
    // The quests decide which rows exist, so the progress of "Gone" is ignored. Progress 3.9 is
    // cut to 3, and -1 means the reward was already claimed. WinsInTurn takes its target from
    // Wins, 2, and keeps Turn, 4, in a field of its own.
    EXPECT_THAT(daily.quests, ElementsAre(FieldsAre("Trophy", 60, 0, 100, 2, 3, 0, 5),
                                          FieldsAre("WinsInTurn", 2, 3, 0, 1, C_Quest::kClaimed, 4, 10)));
    EXPECT_EQ(daily.endTime, kNow + 1500ms);
    EXPECT_THAT(daily.coinChestData, FieldsAre(15, 40, ChestType::RoyalPack));
    // The second gift takes its type from AmmoT2 but its value, 5, from Gem. The third place stays
    // empty because only two gifts were sent.
    EXPECT_THAT(daily.dailyGifts,
                FieldsAre(ElementsAre(testing::Optional(FieldsAre(DailyGiftType::Coin, 200, 0)),
                                      testing::Optional(FieldsAre(DailyGiftType::AmmoType2, 5, 0)), IsFalse()),
                          2, kNow - 4s));
    // Only a JSON true marks an achievement as claimed. A value that is no number, such as "many",
    // is left out, and Install needs more than 32 bits.
    EXPECT_THAT(achievements.claimedList, ElementsAre(FieldsAre("w1", true), FieldsAre("w2", false)));
    EXPECT_THAT(achievements.achivementsValueList,
                ElementsAre(FieldsAre("Install", 31'536'000'000), FieldsAre("Arena", 3)));
}

TEST_F(ProgressionMessages, AMalformedQuestsAnswerIsDropped) {
    // Each fault replaces one member of a good answer: a negative time left, a null price, a quest
    // without its numbers, and a fourth gift where three fit.
    for (const char* fault : {R"({"rem":-1})", R"({"coinRequire":null})", R"({"quests":{"Trophy":{}}})",
                              R"({"dailyGift":{"Gifts":{"a":{"Gem":1},"b":{"Gem":1},"c":{"Gem":1},"d":{"Gem":1}}}})"}) {
        EXPECT_TRUE(Drops(client().getQuestsComplete, "getQuestsComplete", Json::Parse(With(kQuests, fault)))) << fault;
    }
}

TEST_F(ProgressionMessages, TheCoinChestIsNamedInAnyLetterCaseAndTheAchievementsMayBeMissing) {
    // Letter case is ignored but spaces are not. A name that does not fit, a pass chest or a
    // number all fall back to AmmoPack instead of dropping the answer.
    const std::pair<const char*, ChestType> names[] = {
        {R"("RoyalPack")", ChestType::RoyalPack}, {R"("royalpack")", ChestType::RoyalPack},
        {R"(" royalpack")", ChestType::AmmoPack}, {R"("MISSIONPACK")", ChestType::MissionPack},
        {R"("PassChest1")", ChestType::AmmoPack}, {"6", ChestType::AmmoPack},
    };
    for (const auto& [name, chest] : names) {
        const auto [daily, achievements] =
            Read(client().getQuestsComplete, "getQuestsComplete", With(kQuests, Under("coinsChestType", name)));
        EXPECT_EQ(daily.coinChestData.ChestType, chest) << name;
        EXPECT_THAT(achievements.claimedList, testing::IsEmpty());
        EXPECT_THAT(achievements.achivementsValueList, testing::IsEmpty());
    }
    const auto daily =
        std::get<0>(Read(client().getQuestsComplete, "getQuestsComplete", With(kQuests, R"({"rem":90000})")));
    EXPECT_EQ(daily.endTime, kNow + 90s);
}

TEST_F(ProgressionMessages, ReferralGiftsAreSortedByLevel) {
    // The two gifts of level 5 keep their order from the answer. Spaces around "gem " and " True"
    // are ignored, a chest's GiftValue is its name, so its number is 0, and a tank is turned into
    // Video with value 0.
    EXPECT_THAT(ReadOne(client().requestreferralGiftsComplete, "requestreferralGiftsComplete", R"([
                    {"XPLevel":5,"GiftType":"gem ","GiftValue":20,"HasTank":" True"},
                    {"XPLevel":2,"GiftType":"Chest","GiftValue":"WarPack","HasTank":false},
                    {"XPLevel":5,"GiftType":"TANK","GiftValue":1,"HasTank":false}])"),
                ElementsAre(FieldsAre(2, ShopStuffType::Chest, false, ChestType::WarPack, 0),
                            FieldsAre(5, ShopStuffType::Gem, true, ChestType::NONE, 20),
                            FieldsAre(5, ShopStuffType::Video, false, ChestType::NONE, 0)));
}

TEST_F(ProgressionMessages, AnInviteCodeCanBeEnteredForAnAccountsFirstThreeDays) {
    // The age is in seconds and the result is 72h minus it: 86400 leaves 48h, and 345600, four
    // days, gives a time 24h in the past. Fractions are dropped and exponents accepted. A sign, a
    // space, an unfinished number or another type gives no time at all, so the end is kNow itself.
    const std::pair<const char*, Duration> cases[] = {
        {"0", 72h},           {R"("86400.9")", 48h},
        {R"("8.64e4")", 48h}, {R"(".5E+1")", 72h - 5s},
        {"345600", -24h},     {"-1", 0h},
        {R"("+86400")", 0h},  {R"("-0")", 0h},
        {R"(" -86400")", 0h}, {R"(" +86400")", 0h},
        {R"("86400 ")", 0h},  {R"("1e")", 0h},
        {R"(".")", 0h},       {"true", 0h},
        {"null", 0h},
    };
    for (const auto& [age, timeLeft] : cases) {
        const std::string answer =
            With(R"({"Friends":{"P2":{"Name":"Ali","XP":"60","XPLevel":2}},"ReferralTankKeys":3})",
                 Under("IsAllowToEnterInvitionCode", age));
        EXPECT_THAT(std::get<1>(Read(client().getReferralFriendsComplete, "getReferralFriendsComplete", answer)),
                    FieldsAre(ElementsAre(FieldsAre("Ali", 60, 2, 0, "", 0, "P2")), 3, false, kNow + timeLeft, false))
            << age;
    }
}

TEST_F(ProgressionMessages, AFriendsAnswerNeedsItsListOfFriends) {
    const auto friends = [&](std::string_view answer) {
        return std::get<1>(Read(client().getReferralFriendsComplete, "getReferralFriendsComplete", answer)).friends;
    };
    EXPECT_THAT(friends(R"({"Friends":{}})"), testing::IsEmpty());
    EXPECT_THAT(friends(R"({"Friends":{"D7":{"Clan":null,"ClaimedStep":4}}})"),
                ElementsAre(FieldsAre("", 0, 0, 4, "", 0, "D7")));
    // Friends must be an object, even if empty. A null Clan passes above, but a null Flag, or text
    // where XPLevel or ReferralTankKeys needs a number, drops the whole answer.
    for (const char* broken : {R"({"ReferralTankKeys":2})", R"({"Friends":[]})", R"({"Friends":{"D7":{"Flag":null}}})",
                               R"({"Friends":{"D7":{"XPLevel":"3"}}})", R"({"Friends":{},"ReferralTankKeys":"2"})"}) {
        EXPECT_TRUE(Drops(client().getReferralFriendsComplete, "getReferralFriendsComplete", Json::Parse(broken)))
            << broken;
    }
}

TEST_F(ProgressionMessages, AFriendsGiftIsOfOneExactKind) {
    const auto open = [&](std::string_view gift) {
        return ReadOne(client().openReferralFriendGiftComplete, "openReferralFriendGiftComplete",
                       With(R"({"Status":"OK","FriendId":"P2","playerGem":5.5,"playerMetal":60})", gift));
    };
    EXPECT_THAT(open(R"({"GiftType":"Tank","GiftValue":4,"FriendInfo":{}})"),
                FieldsAre("OK", "P2", IsTrue(), ShopStuffType::Tank, 4, IsFalse(), ChestType::NONE, 5, 60));
    EXPECT_THAT(open(R"({"GiftType":"Chest","ChestType":"WarPack","ChestDetail":{"Metal":1,"AmmoCard":{}}})"),
                FieldsAre(_, _, IsFalse(), ShopStuffType::Chest, 0, IsTrue(), ChestType::WarPack, _, _));
    // Unlike the list of referral gifts, this answer needs the exact letter case, so "tank"
    // becomes Video.
    EXPECT_EQ(open(R"({"GiftType":"tank","GiftValue":4})").giftType, ShopStuffType::Video);

    EXPECT_THAT(Read(client().setReferIdComplete, "setReferIdComplete", R"({"Status":"full"})"),
                FieldsAre("full", -1, -1));
    // The number must not pass through a floating-point type: 16777217 is the first whole number a
    // float cannot hold, and 123456789.999999999 would round up to 123456790 as a double.
    // Fractions are cut towards zero, so -7.9 gives -7.
    for (const auto& [metal, total] : {std::pair{"16777217", 16777217},
                                       {R"("123456789.9")", 123456789},
                                       {R"("123456789.999999999")", 123456789},
                                       {"-7.9", -7},
                                       {R"("2.5e3")", 2500}}) {
        EXPECT_THAT(Read(client().setReferIdComplete, "setReferIdComplete",
                         fmt::format(R"({{"Status":"OK","Gem":"3","Metal":{}}})", metal)),
                    FieldsAre("OK", 3, total))
            << metal;
    }
}

}  // namespace
