/*
 * Plays through rewards earned over time: the season pass, quests, daily gifts, the coin chest,
 * achievements and the invitation of friends. Each fixture wraps its client's requests in short
 * helpers, and the tests mix these with bot battles, direct edits of a player and jumps of the
 * clock. Many claim too early, then at the right moment, then once more, and compare balances or
 * states to see that one claim paid.
 */
#include "server/core/events.h"
#include "tests/server/battle_fixture.h"

namespace server {
namespace {

using std::chrono::days;

// The season is read once, when the fixture is built, so after the clock has moved on Claim and
// Buy still name that first season.
class Pass : public ServerTest {
protected:
    Json Get() {
        return client.Ask("GetPlayerPass", {{"PassId", -1}, {"PrPassId", -1}},
                          "getPlayerPassComplete")["Result"]["result"];
    }

    Json Claim(int step, const char* track = "free") {
        return client.Ask("ClaimBattlePass", {{"passId", season}, {"passStep", step}, {"rewardType", track}},
                          "claimBattlePassComplete");
    }

    Json Buy(int step) {
        return client.Ask("BuyPassStep", {{"passId", season}, {"passStep", step}}, "buyPassStepComlete");
    }

    FakeClient& client = Veteran();
    // Must stay below client: members are initialised in the order of their declaration, and Get()
    // already sends through client.
    const int season = Get()["CurrentPass"]["Id"].Int();
};

TEST_F(Pass, BattleStarsReachAStepThatPaysOnce) {
    for (int battle = 0; battle < 5; ++battle) {
        // Checked before each of the five wins, so four wins are still too few and the fifth
        // reaches step 1.
        EXPECT_EQ(Claim(1)["state"].Text(), "locked");
        WinBotBattle(*server, client);
    }
    // Taken after the battles and before the claim. Both claims must answer with this same sum, so
    // the second adds nothing.
    const int metal = client.State().metal + Get()["CurrentPass"]["FreeRewards"]["1"]["Value"].Int();
    for (const char* state : {"ok", "already"}) {
        const Json answer = Claim(1);
        EXPECT_EQ(answer["state"].Text(), state);
        EXPECT_EQ(answer["metal"].Int(), metal);
    }
    EXPECT_TRUE(Get()["CurrentPass"]["FreeRewards"]["1"]["Claimed"].Bool());
    server->Settings().premiumPass = false;
    EXPECT_EQ(Claim(1, "premium")["state"].Text(), "locked");
}

TEST_F(Pass, OnlyTheNextStepIsForSaleAndEveryRewardCanBeClaimed) {
    const int gems = client.State().gems;
    // One of these three purchases goes through: step 2 is refused while step 1 is missing, and
    // the repeat of step 1 is not charged, so 30 gems are spent in all.
    EXPECT_EQ(Buy(2)["state"].Text(), "locked");
    EXPECT_EQ(Buy(1)["stars"].Int(), 15);
    EXPECT_EQ(Buy(1)["state"].Text(), "already");
    EXPECT_EQ(client.State().gems, gems - 30);

    while (Get()["CurrentPass"]["FreeRewards"]["30"]["UnlockTime"].Text() > IsoText(now)) Advance(days(1));
    for (int step = 1; step <= 30; ++step) {
        // The answer is ignored because step 1 was already bought above; each purchase makes the
        // following step the next one for sale.
        Buy(step);
        for (const char* track : {"free", "premium"}) {
            const Player before = client.State();
            EXPECT_TRUE(Claim(step, track).Has("reward")) << step << track;
            EXPECT_NE(client.State(), before) << step << track;
        }
    }
    EXPECT_EQ(Buy(31)["state"].Text(), "locked");
}

TEST_F(Pass, TheLastSeasonCanStillBeClaimedButNoEarlierOne) {
    EXPECT_EQ(Get()["PrevPass"]["Id"].Int(), -1);
    Buy(1);
    Advance(days(28));
    const Json pass = Get();
    EXPECT_EQ(pass["CurrentPassStars"].Int(), 0);
    EXPECT_EQ(pass["PrevPass"]["Id"].Int(), season);
    // The season asked for is now the previous one: its steps are no longer sold, step 2 was never
    // reached, and step 1, bought in time, still pays.
    EXPECT_EQ(Buy(2)["state"].Text(), "over");
    EXPECT_EQ(Claim(2)["state"].Text(), "locked");
    EXPECT_EQ(Claim(1)["state"].Text(), "ok");
    Advance(days(28));
    EXPECT_EQ(Claim(1, "premium")["state"].Text(), "over");
}

class Quests : public ServerTest {
protected:
    Json Get() { return client.Ask("GetQuests", {}, "getQuestsComplete"); }
    Json Claimable() { return client.Ask("GetPlayerQuest", {}, "getPlayerQuestComplete")["playerQuest"]; }
    int Progress(const std::string& type) { return Get()["questValueList"][type]["Value"].Int(); }

    // Moves on at least one day before looking, even if the type is on offer already. It would not
    // end for a type that no day offers.
    void WaitFor(const std::string& type) {
        do Advance(days(1));
        while (!Get()["quests"].Has(type));
    }

    FakeClient& client = Beginner();
};

TEST_F(Quests, EveryKindCanBeCompletedPaysOnceAndRenews) {
    for (const Json& row : tables.files.at("quests")["daily"].Items()) {
        const std::string type = row["type"].Text();
        SCOPED_TRACE(type);
        WaitFor(type);
        EXPECT_EQ(Progress(type), 0);
        const Json claim{{"quest", type}, {"Method", 1}, {"Type", ""}, {"ItemId", ""}};
        const int coins = client.State().coins;
        // Sent before any progress, this claim must pay nothing, or the coins counted below would
        // be too many.
        client.Send("OpenQuest", claim);

        for (int battle = 0; battle < 5; ++battle) WinBotBattle(*server, client);
        client.Send("RequestMetalCollect", {{"CNumber", 1}});
        server->Transact([&](World& world) { world.Announce(VideoWatched{world.players.Get(client.id)}); });
        client.Take("QuestAchive");
        EXPECT_EQ(Claimable()[type].Members()[0].value, row["target"]);

        client.Send("OpenQuest", claim);
        client.Send("OpenQuest", claim);
        EXPECT_EQ(client.State().coins, coins + row["coins"].Int());
        EXPECT_EQ(Progress(type), -1);
        EXPECT_FALSE(Claimable().Has(type));
        // Emptied so that the next kind's Take cannot be satisfied by a message left over from
        // this one.
        client.received.clear();
    }
}

TEST_F(Quests, ALossBreaksARunOfWins) {
    WaitFor("WinsContinuesInDay");
    WinBotBattle(*server, client);
    EXPECT_EQ(Progress("WinsContinuesInDay"), 1);
    StartBotBattle(*server, client);
    client.Send("LeftBattle");
    EXPECT_EQ(Progress("WinsContinuesInDay"), 0);
}

TEST_F(Quests, DailyGiftsComeFourHoursApart) {
    for (int gift = 0; gift < 9; ++gift) {
        // Steps run 1, 2, 3 and start over, three rounds in nine gifts. After steps 1 and 2 the
        // next gift is refused at 3 hours and open at 4; after step 3 it is still refused at 5
        // hours and open at 16.
        const int step = gift % 3 + 1;
        EXPECT_EQ(Get()["dailyGiftContentStep"].Int(), step);
        const Player before = client.State();
        client.Ask("OpenDailyGift", {}, "openDailyGiftComplete");
        EXPECT_NE(client.State(), before);
        Advance(step == 3 ? 5h : 3h);
        client.Send("OpenDailyGift");
        EXPECT_THAT(client.TakeNames(), testing::IsEmpty());
        Advance(step == 3 ? 11h : 1h);
    }
}

TEST_F(Quests, TheCoinChestTakesItsCoins) {
    client.Edit([](Player& player) { player.coins = 130; });
    EXPECT_TRUE(client.Ask("OpenCoinsChest", {}, "openCoinsChestComplete").Has("chestDetail"));
    // The first chest took 100 of the 130 coins; the 30 left do not pay for another, and must
    // remain.
    EXPECT_EQ(client.Ask("OpenCoinsChest", {}, "openCoinsChestComplete")["status"].Int(), 0);
    EXPECT_EQ(Get()["coin"].Int(), 30);
}

TEST_F(Quests, AReachedAchievementPaysOnceAndShowsItsMedal) {
    const auto claim = [&] {
        const Json request{{"quest", ""}, {"Method", 2}, {"Type", "DestroyedTanks"}, {"ItemId", "DT_5"}};
        // The answer's Gem is the player's balance, not the amount paid, so a claim that pays
        // nothing returns the old balance.
        return client.Ask("OpenQuest", request, "openMainQuestComplete")["Gem"].Int();
    };
    const int gems = client.State().gems;
    EXPECT_EQ(Get()["mainQuestReward"], Json::Object());
    EXPECT_EQ(claim(), gems);
    for (int battle = 0; battle < 5; ++battle) WinBotBattle(*server, client);
    EXPECT_EQ(Get()["mainQuestReward"]["DT_5"]["GetReward"], Json(false));
    EXPECT_EQ(claim(), gems + 10);
    EXPECT_EQ(claim(), gems + 10);
    EXPECT_EQ(StartBotBattle(*server, client)["PlayerList"][0]["QuestMedals"].Dump(), R"(["DT_5"])");

    Advance(days(366));
    EXPECT_TRUE(Get()["mainQuestReward"].Has("IP_1"));
    EXPECT_FALSE(Get()["mainQuestReward"].Has("IP_2"));
}

class Referral : public ServerTest {
protected:
    static std::string Enter(FakeClient& client, const std::string& code) {
        return client.Ask("SetReferId", {{"referId", code}}, "setReferIdComplete")["Status"].Text();
    }

    Json Open(const FakeClient& invited, int level) {
        return inviter.Ask("OpenRefferalFriendGift", {{"xpLevel", level}, {"referId", invited.State().displayId}},
                           "openReferralFriendGiftComplete");
    }

    std::string ClaimTank() {
        return inviter.Ask("ClaimReferralTank", {}, "claimReferralTankComplete")["Status"].Text();
    }

    FakeClient& inviter = Beginner();
    const std::string code = inviter.State().displayId;
};

TEST_F(Referral, ACodePaysOnceWithinThreeDaysAndToTenFriends) {
    FakeClient& invited = Beginner();
    FakeClient& late = Beginner();
    EXPECT_EQ(Enter(invited, "NOBODY"), "invalid");
    EXPECT_EQ(Enter(inviter, code), "invalid");
    EXPECT_EQ(Enter(invited, code), "ok");
    EXPECT_EQ(Enter(invited, code), "already");
    EXPECT_EQ(Enter(invited, late.State().displayId), "another");
    EXPECT_EQ(Enter(inviter, invited.State().displayId), "invited_before");
    // late has entered no code yet, so its balance shows what a beginner has without the 50 gems.
    EXPECT_EQ(invited.State().gems, late.State().gems + 50);
    const Json friends = inviter.Ask("GetReferralFriends", {}, "getReferralFriendsComplete")["Friends"];
    EXPECT_EQ(friends.Members().at(0).key, invited.State().displayId);

    Advance(days(3) + 1s);
    EXPECT_EQ(Enter(late, code), "invalid");
    // invited was the first friend, so the count starts at 2: friends 2 to 10 are accepted and the
    // 11th is one too many. The refused code of late used up no place.
    for (int count = 2; count <= 11; ++count) EXPECT_EQ(Enter(Beginner(), code), count <= 10 ? "ok" : "full");
}

TEST_F(Referral, GiftsFollowAFriendsLevelAndFiveKeysBringTheTank) {
    for (int keys = 1; keys <= 5; ++keys) {
        EXPECT_EQ(ClaimTank(), "keys");
        FakeClient& invited = Beginner();
        Enter(invited, code);
        EXPECT_EQ(Open(invited, 2)["Status"].Text(), "locked");
        invited.Edit([&](Player& player) { player.xp = tables.Level(8).firstXp; });
        // The xp now reaches level 8, but its gift stays locked until those of levels 2 to 7 have
        // been opened.
        EXPECT_EQ(Open(invited, 8)["Status"].Text(), "locked");
        for (int level = 2; level <= 8; ++level) EXPECT_EQ(Open(invited, level)["Status"].Text(), "OK");
        // Each friend adds one key, so the value is 1 after the first round and 5 after the last;
        // the tank is still refused at the start of round five, with 4.
        EXPECT_EQ(inviter.Take("openReferralFriendGiftComplete")["GiftValue"].Int(), keys);
        const Player paid = inviter.State();
        EXPECT_EQ(Open(invited, 8)["Status"].Text(), "already");
        EXPECT_EQ(inviter.State(), paid);
    }
    EXPECT_EQ(ClaimTank(), "ok");
    EXPECT_EQ(ClaimTank(), "already");
    EXPECT_TRUE(inviter.State().tanks.contains(10));
}

}  // namespace
}  // namespace server
