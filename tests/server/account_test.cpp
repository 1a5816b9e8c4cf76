/*
 * Talks to the server as the game would, one named event at a time, through FakeClients made by
 * the fixture. Ask sends an event and takes the answer it names, while Send followed by TakeNames
 * shows what came back, including nothing at all. The cases follow an account from sign-up through
 * its address and login to bans, pings and gifts, and most of them repeat a request to see that it
 * changes nothing twice. Time moves by Advance, so limits and bans can be checked to the half
 * second.
 */
#include "server/core/events.h"
#include "server/players/economy.h"
#include "tests/server/fixture.h"
#include "tests/support/full_disk.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

class Account : public ServerTest {
protected:
    // Expects the sign-up to succeed. Tests of a refusal or of silence send the event themselves.
    static Json SignUp(FakeClient& client, const std::string& email, const std::string& name = "Sam", int avatar = 9) {
        return client.Ask("SignUp", {{"GMail", email}, {"displayName", name}, {"Avatar", avatar}, {"Version", 2011}},
                          "signUpComplete");
    }
};

TEST_F(Account, SigningUpOnceOrTwiceMakesOneAccountWithAWholeRecord) {
    FakeClient& client = Connect();
    // The spaces around the name must be gone from the stored record, which is checked below as
    // plain "Sam".
    const Json answer = SignUp(client, "", " Sam ");
    EXPECT_THAT(answer["Id"].Text(), MatchesRegex("[0-9A-F]{32}"));
    // The same connection asks again with a slightly different name and still gets the first
    // answer unchanged.
    EXPECT_EQ(SignUp(client, ""), answer);

    // A second connection logs in with the new id, so the record comes from the stored account and
    // not from the sign-up's own answer.
    const Json record = Connect().Ask("Login", {{"PlayerId", answer["Id"]}}, "loginComplete");
    for (const char* key : {"Level", "Exp", "Metal", "TankModel", "TankLevel", "Avatar", "Gem", "Arena", "Trophy",
                            "CollectedMetal1", "CollectedMetal2", "SelectedChestType", "TutorialSteps", "WinsCount",
                            "coin", "coinRequire", "ResourcePriceMetal"}) {
        EXPECT_TRUE(record[key].IsNumber()) << key;
    }
    for (const char* key : {"DisplayId", "Gmail", "coinsChestType"}) EXPECT_TRUE(record[key].IsString()) << key;
    EXPECT_EQ(record["DisplayName"], "Sam");
    EXPECT_EQ(record["Avatar"], 9);
    EXPECT_EQ(record["TutorialSteps"], 20);
    EXPECT_EQ(record["Inbox"], Json::Array());
    EXPECT_EQ(record["InstagramGiftRecieved"], false);
    EXPECT_FALSE(record.Has("TankSkin"));
}

// The game repeats a sign-up until it is answered: a repeat gets its account again and counts for nothing. One that is
// refused hears when it may come again.
TEST_F(Account, OneAddressMakesOnlySoManyAccountsInAWhile) {
    constexpr const char* kAddress = "192.0.2.7";
    std::vector<std::pair<FakeClient*, Json>> made;
    // The five accounts are made at minutes 0 to 4, and the clock stands at minute 5 when the loop
    // ends.
    for (int i = 0; i < 5; ++i) {
        FakeClient& client = ConnectFrom(kAddress);
        made.emplace_back(&client, SignUp(client, "")["Id"]);
        Advance(1min);
    }
    FakeClient& late = ConnectFrom(kAddress);
    const Json request{{"GMail", ""}, {"displayName", "Late"}, {"Avatar", 1}, {"Version", 2011}};
    // The first sign-up stops counting ten minutes after it was made. At minute 5 that is another
    // 300 seconds away.
    EXPECT_EQ(late.Ask("SignUp", request, "signUpRefused"), (Json{{"RetryIn", 5 * 60}}));
    EXPECT_THAT(late.TakeNames(), IsEmpty());
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("too many sign-ups")));

    // The address is at its limit by now, and the repeats must still return the accounts they
    // made.
    for (const auto& [client, id] : made) EXPECT_EQ(SignUp(*client, "")["Id"], id);
    EXPECT_TRUE(SignUp(ConnectFrom("192.0.2.8"), "").Has("Id"));
    // Six is one more than an address may have, so this shows that a connection without an address
    // is not limited.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(SignUp(Connect(), "").Has("Id")) << "the game inside this process";
    // This brings the clock to half a second before minute 10. The wait is rounded up to 1, since
    // a 0 would invite the client back too early.
    Advance(4min + 59s + 500ms);
    EXPECT_EQ(late.Ask("SignUp", request, "signUpRefused")["RetryIn"], 1);
    TakeWarnings();
    Advance(500ms);
    // Exactly at minute 10 the first account no longer counts, and the client that was refused
    // gets in.
    EXPECT_TRUE(SignUp(late, "").Has("Id"));
}

// A sign-up that the disk could not store made no account, so it does not count against the address.
TEST_F(Account, ASignUpThatAFullDiskUndidCountsForNothing) {
    FullDisk disk(scratch / "data" / "server.sqlite");
    std::vector<std::string> errors;
    // Set before the restart, so that the server started by RestartOnDisk logs to it.
    options.log = [&](Severity severity, const std::string& line) {
        if (severity == Severity::Error) errors.push_back(line);
    };
    RestartOnDisk();
    constexpr const char* kAddress = "192.0.2.7";
    const Json request{{"GMail", ""}, {"displayName", "Newcomer"}, {"Avatar", 1}, {"Version", 2011}};
    disk.Fill();
    // Eight failures are more than the five sign-ups an address is allowed, and they fall within a
    // few seconds. If they counted, the attempt after MakeRoom would be refused.
    for (int i = 0; i < 8; ++i) {
        FakeClient& client = ConnectFrom(kAddress);
        // Send is used because a sign-up that fails this way gets no answer. The server logs one
        // error for it instead.
        client.Send("SignUp", request);
        EXPECT_THAT(client.TakeNames(), IsEmpty());
        Advance(1s);
    }
    EXPECT_THAT(errors, SizeIs(8));
    disk.MakeRoom();
    FakeClient& client = ConnectFrom(kAddress);
    EXPECT_TRUE(client.Ask("SignUp", request, "signUpComplete").Has("Id"));
    EXPECT_EQ(client.Details()["DisplayName"], "Newcomer");
    server.reset();  // its file goes through the disk, which goes first
}

TEST_F(Account, SignUpCutsALongNameAtACharacterAndGivesNoPricedAvatar) {
    std::string name;
    // The letter takes two bytes in UTF-8, so the name has 200 bytes and its first 48 are 24 whole
    // letters.
    for (int i = 0; i < 100; ++i) name += "گ";
    FakeClient& client = Connect();
    // Avatar 50 is not given away at sign-up; the account gets avatar 1 in its place.
    SignUp(client, "", name, 50);
    EXPECT_EQ(client.Details()["DisplayName"], name.substr(0, 48));
    EXPECT_EQ(client.Details()["Avatar"], 1);
}

TEST_F(Account, AnAddressBelongsToOneAccount) {
    FakeClient& guest = Connect();
    const auto check = [&](const char* email) {
        return guest.Ask("CheckGmail", {{"GMail", email}}, "checkGmailComplete");
    };
    const Json owner = SignUp(Connect(), "Sam@example.com");
    FakeClient& other = Connect();
    const auto set = [&](const char* email) {
        return other.Ask("SetGmail", {{"GMail", email}}, "setGmailComplete")["Gmail"].Text();
    };

    // The address differs from the owner's in case alone and counts as taken. The account is still
    // made, but without an address.
    EXPECT_EQ(SignUp(other, "sam@example.com")["Gmail"], "");
    EXPECT_EQ(check("sam@example.com"), (Json{{"Id", owner["Id"]}, {"DisplayName", "Sam"}}));
    EXPECT_EQ(check("")["Id"], "") << "accounts without an address must not be found by none";
    // Asking for another account's address leaves this one with none.
    EXPECT_EQ(set("sam@example.com"), "");
    EXPECT_EQ(set("kim@example.com"), "kim@example.com");
    // Setting the address it already has succeeds again, so a repeated request is not mistaken for
    // a conflict with itself.
    EXPECT_EQ(set("kim@example.com"), "kim@example.com");
}

TEST_F(Account, StrangersAreSentWhereTheyCanGoOn) {
    // This client connects with an id that has no account. Its first request is answered with a
    // call to log in, and the login that fails tells the game to clear its data.
    FakeClient& forgotten = Connect("0123");
    forgotten.Send("RequestPlayerTank");
    forgotten.Send("Login", {{"PlayerId", "0123"}});
    EXPECT_THAT(forgotten.TakeNames(), ElementsAre("login", "clearData"));

    FakeClient& guest = Connect();
    guest.Send("RequestPlayerTank");
    EXPECT_THAT(guest.TakeNames(), IsEmpty()) << "a push would end a newcomer's first battle";
    EXPECT_THAT(TakeWarnings(), SizeIs(1));
    // Unlike the tank request above, this one does send a client without an id to the login.
    guest.Send("GetPlayerDetails");
    EXPECT_THAT(guest.TakeNames(), ElementsAre("login"));
}

TEST_F(Account, BanAndMaintenanceGoInPlaceOfTheAnswer) {
    FakeClient& client = Beginner();
    const Json login{{"PlayerId", client.id}};
    client.Edit([&](Player& player) {
        player.bannedUntil = now + 90s;
        player.banReason = 1;
    });
    EXPECT_EQ(client.Ask("Login", login, "Banned"), (Json{{"MessageId", 1}, {"RemainingTIme", 90}}));
    // A ban answers other requests too, not just the login.
    client.Send("GetInstagramGift");
    EXPECT_THAT(client.TakeNames(), ElementsAre("Banned"));

    // The ban ends at the very moment it names, so no extra second is needed before the login
    // works.
    Advance(90s);
    // Maintenance is on for the first of two equal logins, so the order of the two answers shows
    // which one it stopped.
    server->Settings().maintenance = true;
    client.Send("Login", login);
    server->Settings().maintenance = false;
    client.Send("Login", login);
    EXPECT_THAT(client.TakeNames(), ElementsAre("WaitForServerUpdate", "loginComplete"));
}

TEST_F(Account, ABotPingSaysWhetherTheBattleExists) {
    const auto game = [](FakeClient& client, int first) {
        return client.Ask("SendAIPing", {{"i", 3}, {"t", first}}, "getAIPong")["game"].Int();
    };
    // A battle counts as running when the ping says so with t at 1, for a newcomer, or when a
    // listener confirms it. A beginner with t at 0 and no listener gets 0.
    EXPECT_EQ(game(Connect(), 1), 1);
    EXPECT_EQ(game(Connect(CreateNewcomer(*server, 60)), 0), 1);
    EXPECT_EQ(game(Beginner(), 0), 0);

    server->Transact([](World& world) {
        // The listener replies by writing into the event itself, and the server reads the field
        // once the listeners have run.
        world.Listen<BotBattlePinged>([](World&, const BotBattlePinged& ping) { ping.running = true; });
    });
    EXPECT_EQ(game(Beginner(), 0), 1);
}

TEST_F(Account, GiftsArePaidOnceAndOutlastAFullInbox) {
    FakeClient& client = Beginner();
    server->Transact([&](World& world) {
        Player& player = world.players.Get(client.id);
        // The gifts go in first and are therefore the oldest entries, the ones a plain limit would
        // drop.
        for (const int gems : {7, 30}) SendToInbox(world, player, {InboxEntry::Kind::GemGift, gems});
        for (int i = 0; i < 60; ++i) SendToInbox(world, player, {InboxEntry::Kind::ClanMessage, 0, "hello"});
    });
    // Index 1 is the gift of 30, which takes the beginner's 200 gems to 230.
    client.Send("OpenGift", {{"index", 1}});

    const Json record = client.Details();
    EXPECT_EQ(record["Gem"], 230);
    // The inbox holds 50 entries, here two gifts and 48 messages. Opening one gift leaves 49, with
    // the gift of 7 still in front.
    EXPECT_EQ(record["Inbox"].Size(), 49U);
    EXPECT_EQ(
        record["Inbox"][0],
        (Json{{"Type", "ResetTrophyGift"}, {"Unit", "Gem"}, {"Value", 7}, {"EventDate", "2026-03-02T09:00:00.000Z"}}));
    EXPECT_EQ(record["Inbox"][1]["Message"]["Message"], "hello");

    // Both answers show the same total, so the second request is answered but not paid.
    for (int copy = 0; copy < 2; ++copy) {
        EXPECT_EQ(client.Ask("GetInstagramGift", {}, "getInstagramGiftComplete")["Gem"],
                  230 + tables.config.followGiftGems);
    }
}

}  // namespace
}  // namespace server
