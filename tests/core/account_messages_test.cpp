/*
 * Checks both directions of the account protocol: requests must appear in sent in their exact
 * text, and answers must reach a callback with the right values or be dropped. Most tests go
 * through Read and Drops, which feed a payload to one event, while LogIn sends a whole player
 * record built from the smallest accepted one plus changes. The wall clock stands still at kNow,
 * so end times worked out from a remaining time can be compared exactly. The tests at the end call
 * the text and time parsers directly.
 */
#include "core/protocol/wire.h"
#include "core/state/player_record.h"
#include "engine/scene/scenes.h"
#include "platform/services.h"
#include "tests/support/frames.h"
#include "tests/support/protocol_fixture.h"
#include "tests/support/temp_device.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The same instant as 2023-11-14T22:13:20 UTC, which the inbox and time tests below write out as
// text.
constexpr DateTime kNow{1'700'000'000s};

class AccountMessagesTest : public ProtocolTest {
protected:
    AccountMessagesTest() {
        Time::SetWallSource([] { return kNow; });
        for (const char* scene : {"SignUp", "Elsewhere"}) Scenes::Register(scene, [](Object&) {});
    }

    // The clock source is shared by the whole program, so the fixed time would otherwise carry
    // over into later tests.
    ~AccountMessagesTest() override { Time::SetWallSource({}); }

    // The least player record, with some keys added or replaced.
    static Json Player(std::string_view changes = "{}") {
        Json player = Json::Parse(R"({"DisplayId":"D1","Gmail":"","DisplayName":"Sara","Level":3,"Exp":140,
            "Metal":1250.5,"TankModel":2,"TankLevel":4,"Avatar":9,"Gem":30,"Arena":5,"Trophy":610,
            "CollectedMetal1":12.9,"CollectedMetal2":7,"SelectedChestType":1,"TutorialSteps":95,"WinsCount":8,
            "coin":6,"coinRequire":10,"coinsChestType":"MissionPack","Inbox":[]})");
        const Json changed = Json::Parse(changes);
        // Replaces top-level keys only, so a nested object in the changes takes the place of the
        // old one as a whole.
        for (const auto& [key, value] : changed.Members()) player.Set(key, value);
        return player;
    }

    C_PlayerInfo LogIn(std::string_view changes = "{}") {
        return std::get<0>(Answer(client().loginComplete, "loginComplete", Player(changes)).value());
    }

private:
    TempDevice device_;
};

TEST_F(AccountMessagesTest, RequestsTakeTheirWireForm) {
    client().Login("ID");
    client().GetPlayerDetails();
    client().SignUp("A@b", "Sara", 3, 2011);
    // The address is trimmed and put in lower case here, while SignUp above sends its own
    // unchanged.
    client().CheckGmail("  Sara@Mail.Example ");
    client().GetVersion();
    client().NextTutorialStep(40);
    EXPECT_THAT(sent, ElementsAre(R"(Login {"PlayerId":"ID"})", "GetPlayerDetails {}",
                                  R"(SignUp {"GMail":"A@b","displayName":"Sara","Avatar":3,"Version":2011})",
                                  R"(CheckGmail {"GMail":"sara@mail.example"})", "GetVersion",
                                  R"(NextTutorialStep {"Step":40})"));
}

TEST_F(AccountMessagesTest, OnlyCheckingRequestsAdmitThatTheLinkIsDown) {
    connected = false;
    EXPECT_FALSE(client().GetVersion());
    EXPECT_FALSE(client().NextTutorialStep(40));
    // The step is reported to analytics even though the request itself was refused.
    EXPECT_THAT(platform::Device().analytics.Events(), ElementsAre("progression complete TutorialStep 40"));
    // Login and a ping still report success while disconnected; the ping fails only once there is
    // no socket.
    EXPECT_TRUE(client().Login("ID"));
    EXPECT_TRUE(client().SendPing(0));
    client().socket = nullptr;
    EXPECT_FALSE(client().SendPing(0));
}

TEST_F(AccountMessagesTest, AnAnswerReachesTheLastLiveSubscriberOnce) {
    // Nobody is bound yet, so this push is lost: it must neither fail nor be handed to a later
    // subscriber.
    Push("getPong", {{"i", "not even read"}});

    std::vector<int> heard;
    client().getPong.Bind(this, [] { FAIL() << "replaced"; });
    {
        Tracked screen;
        // Binding again replaces the first callback, whose FAIL would otherwise show that it still
        // hears answers.
        client().getPong.Bind(&screen, [&](int number) { heard.push_back(number); });
        Reconnect();
        Push("getPong", {{"i", 1}});
    }
    // The screen that owned the callback has been destroyed, so this number must reach nobody.
    Push("getPong", {{"i", 2}});
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(AccountMessagesTest, SmallAnswers) {
    auto& c = client();
    // Gmail may be left out when the Id is empty, but an Id without it is dropped, as the last
    // line of this test checks.
    EXPECT_EQ(Read(c.checkGmailComplete, "checkGmailComplete", R"({"Id":""})"), std::tuple("", ""));
    EXPECT_EQ(Read(c.signUpComplete, "signUpComplete", R"({"Id":"X","Gmail":"g"})"), std::tuple("X", "g"));
    EXPECT_EQ(Read(c.nextTutorialStepComplete, "nextTutorialStepComplete", "{}"), std::tuple(0));
    EXPECT_EQ(Read(c.getVersionComplete, "getVersionComplete", R"({"Version":{"Major":"2011","Minor":4}})"),
              std::tuple(2011, 4));
    // A pong number sent as text is dropped, although the version above may mix text and numbers.
    EXPECT_TRUE(Drops(c.getPong, "getPong", {{"i", "0"}}));
    EXPECT_TRUE(Drops(c.checkGmailComplete, "checkGmailComplete", {{"Id", "X"}}));
}

TEST_F(AccountMessagesTest, BansEndAfterWholeSeconds) {
    const auto ban = [this](std::string_view payload) { return Read(client().Banned, "Banned", payload); };
    EXPECT_EQ(ban(R"({"MessageId":2})"), std::tuple(BanReason::PermanentBanForSwearing, kNow));
    // Without a MessageId the ban counts as temporary, and zero seconds end it at the present
    // moment.
    EXPECT_EQ(ban(R"({"RemainingTIme":"0"})"), std::tuple(BanReason::TemporaryBanForSwearing, kNow));
    // Fractions are cut off and not rounded: 3.7 is read as 3 and 90.9 as 90 seconds.
    EXPECT_EQ(ban(R"({"MessageId":3.7,"RemainingTIme":"90.9"})"),
              std::tuple(BanReason::PermanentBanForCheating, kNow + 90s));
    EXPECT_EQ(std::get<1>(ban(R"({"RemainingTIme":-30})")), kNow - 30s);
    // A number far beyond what a time can hold must still end in the distant future, more than
    // 36500 days ahead, and not wrap round into the past.
    EXPECT_GT(std::get<1>(ban(R"({"RemainingTIme":1e300})")), kNow + 24h * 36500);
    // Apart from a single leading minus, signs, blanks, words and the special values of floating
    // point are refused.
    for (const char* malformed : {"+30", " 30", "30 ", "--30", "-+30", "soon", "inf", "-nan", ""}) {
        EXPECT_TRUE(Drops(client().Banned, "Banned", {{"RemainingTIme", malformed}})) << malformed;
    }
    // A suspension that does not say for how long cannot be told to the player.
    EXPECT_TRUE(Drops(client().Banned, "Banned", Json::Object()));
    EXPECT_TRUE(Drops(client().Banned, "Banned", {{"MessageId", 1}}));
}

TEST_F(AccountMessagesTest, LostLoginAndClearedDataRestartSignInWithNobodyListening) {
    platform::Device().settings.SetString("playerid", "ID");
    // The order matters: clearData removes the stored id, which the login pass expects to find
    // untouched.
    for (const std::string push : {"login", "clearData"}) {
        Scenes::Load("Elsewhere");
        RunFrames(5);
        Push(push);
        RunFrames(5);
        EXPECT_EQ(Scenes::Current(), "SignUp") << push;
        EXPECT_EQ(platform::Device().settings.HasKey("playerid"), push == "login");
    }
}

TEST_F(AccountMessagesTest, TheLeastPlayerRecord) {
    const C_PlayerInfo player = LogIn();
    // The fraction of CollectedMetal1 is cut off, 12.9 to 12, while Metal keeps its own.
    EXPECT_EQ(std::tie(player.Metal, player.Gem, player.Exp, player.Trophy, player.CollectedMetal1),
              std::tuple(1250.5, 30, 140, 610, 12));
    EXPECT_EQ(std::tie(player.TankModel, player.TankLevel, player.TutorialStep, player.MetalPerGem),
              std::tuple(2, 4, 95, 0));
    EXPECT_EQ(player.coinsChestType, ChestType::MissionPack);
    // The boost and the gift flag are missing from the record: the end time then falls on the
    // present moment and the gift counts as received.
    EXPECT_EQ(player.boostBattleRewardEndTime, kNow);
    EXPECT_TRUE(player.InstagramGiftRecieved);
}

TEST_F(AccountMessagesTest, APlayerRecordIsDroppedWhole) {
    const Json least = Player();
    // Each key of the smallest record is required, so taking out any single one must drop the
    // login.
    for (const auto& member : least.Members()) {
        Json player = least;
        player.Erase(member.key);
        EXPECT_TRUE(Drops(client().loginComplete, "loginComplete", player)) << member.key;
    }
    // One bad value is enough to lose the record, even deep inside a chest slot or an inbox entry.
    // A ClanFlag of "7" is refused as text, though the number 7 is accepted.
    for (const char* change : {R"({"Gem":"5"})", R"({"ClanFlag":"7"})", R"({"ChestContainer":{"1":{}}})",
                               R"({"Inbox":[{"Type":"Server","Message":"m","EventDate":"never"}]})"}) {
        EXPECT_TRUE(Drops(client().loginComplete, "loginComplete", Player(change))) << change;
    }
}

TEST_F(AccountMessagesTest, APlayerRecordForgivesItsOptionalKeys) {
    EXPECT_EQ(LogIn(R"({"ClanFlag":null})").ClanFlag, 0);
    EXPECT_EQ(LogIn(R"({"ClanFlag":""})").ClanFlag, 0);
    EXPECT_EQ(LogIn(R"({"ClanFlag":7})").ClanFlag, 7);
    // The boost is sent in milliseconds, so 3600000 is one hour; text that is no number ends it
    // now.
    EXPECT_EQ(LogIn(R"({"MetalCollectorBoost":3600000})").boostMetalCollectorEndTime, kNow + 1h);
    EXPECT_EQ(LogIn(R"({"MetalCollectorBoost":"soon"})").boostMetalCollectorEndTime, kNow);
    // The blank in front is not trimmed here, so the name is unknown and falls back to AmmoPack.
    // In a chest slot the same name is found despite its blanks.
    EXPECT_EQ(LogIn(R"({"coinsChestType":" RoyalPack"})").coinsChestType, ChestType::AmmoPack);
    EXPECT_EQ(LogIn(R"({"coinsChestType":"passchest1"})").coinsChestType, ChestType::AmmoPack);
    EXPECT_EQ(LogIn(R"({"ClanFlag":" NULL "})").ClanFlag, 0);
    EXPECT_EQ(LogIn(R"({"DisplayName":1234})").DisplayName, "1234");
    // A key that is present must say true, as a value or as text. Leaving it out altogether counts
    // as received.
    for (const char* notCollected : {R"({"InstagramGiftRecieved":false})", R"({"InstagramGiftRecieved":null})",
                                     R"({"InstagramGiftRecieved":"yes"})"}) {
        EXPECT_FALSE(LogIn(notCollected).InstagramGiftRecieved) << notCollected;
    }
    EXPECT_TRUE(LogIn(R"({"InstagramGiftRecieved":"true"})").InstagramGiftRecieved);

    // The keys count from one, so "2" and "4" fill slots[1] and slots[3], and the slots not named
    // stay NONE.
    const auto slots = LogIn(R"({"ChestContainer":{
        "2":{"ChestType":"warpack","RiseTime":"","VideoTimeRem":"","VideoCount":1},
        "4":{"ChestType":" RoyalPack ","RiseTime":"","VideoTimeRem":"","VideoCount":0}}})")
                           .chestSlot;
    EXPECT_EQ(slots[0].chestType, ChestType::NONE);
    EXPECT_EQ(slots[1].chestType, ChestType::WarPack);
    EXPECT_EQ(slots[2].chestType, ChestType::NONE);
    EXPECT_EQ(slots[3].chestType, ChestType::RoyalPack);
}

TEST_F(AccountMessagesTest, TheInboxKeepsEveryEntryInItsPlace) {
    using enum C_Inbox::MessageType;
    const auto inbox = LogIn(R"({"Inbox":[
        {"Type":"Gift","EventDate":"2023-11-14T22:13:20.000Z"},
        {"Type":"ResetTrophyGift","Unit":"Gem","Value":5,"EventDate":"2023-11-14"},
        {"Type":"UpdateDialog","Message":"2011","EventDate":"2023-11-14"},
        {"Type":"ClanMessage","Message":{"Message":"Hi","SenderId":"S","DisplayName":"Ali"},"EventDate":"2023-11-14"}]})")
                           .Inbox;
    ASSERT_EQ(inbox.size(), 4u);
    // Gift is read as the type ResetTrophyGift, and a missing Value becomes 0 without costing the
    // entry its place.
    EXPECT_EQ(std::tie(inbox[0].Type, inbox[0].Value, inbox[0].EventDate), std::tuple(ResetTrophyGift, 0, kNow));
    EXPECT_EQ(std::tie(inbox[1].Unit, inbox[1].Value), std::tuple("Gem", 5));
    EXPECT_EQ(std::tie(inbox[2].Type, inbox[2].Message), std::tuple(UpdateDialog, "2011"));
    // A clan message nests its text and sender in an object, which is spread over the entry's own
    // fields.
    EXPECT_EQ(std::tie(inbox[3].Message, inbox[3].SenderId, inbox[3].SenderName), std::tuple("Hi", "S", "Ali"));
}

TEST(Wire, StripQuotesRemovesOneOuterPair) {
    // Quotes go only as a pair: a lone one stays, an unmatched one stays, and of two closing
    // quotes only the outer is removed.
    const std::pair<const char*, const char*> cases[] = {
        {"\"", "\""}, {"\"\"", ""}, {"\"abc\"\"", "abc\""}, {"\"abc", "\"abc"}};
    for (const auto& [text, stripped] : cases) EXPECT_EQ(StripQuotes(text), stripped);
}

TEST(Wire, AbsoluteTimesHaveOneForm) {
    EXPECT_EQ(ParseWireTime("2023-11-14T22:13:20.250Z"), kNow + 250ms);
    // Refused in turn are a time without milliseconds, a day that February does not have, an hour
    // past the end of the day and an empty text.
    for (const char* text : {"2023-11-14T22:13:20Z", "2023-02-30T22:13:20.000Z", "2023-11-14T25:13:20.000Z", ""}) {
        EXPECT_ANY_THROW(ParseWireTime(text)) << text;
    }
}

}  // namespace
