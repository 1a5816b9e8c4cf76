/*
 * Plays fake clients against a test server and checks their answers together with the player state
 * stored behind them: avatar purchases, what a profile and the leaderboard reveal about others,
 * and the close of a season. The season tests first move to a server kept on disk, because they
 * restart it halfway and go on with the same players, reconnecting by their saved ids.
 */
#include "tests/server/fixture.h"

namespace server {
namespace {

using ProfilesTest = ServerTest;

Json Board(FakeClient& client) {
    return client.Ask("GetLeaderBoard", {}, "getLeaderBoardComplete");
}

TEST_F(ProfilesTest, AnAvatarIsPaidOnceAndOnlyOwnedOnesAreWorn) {
    FakeClient& client = Beginner();
    client.Edit([](Player& player) { player.gems = 30; });
    for (int repeat = 0; repeat < 2; ++repeat) client.Ask("BuyAvatar", {{"AvatarId", 2}}, "BuyAvatarComplete");
    client.Send("ChangePlayerAvatar", {{"AvatarId", 2}});
    for (const int refused : {3, 100, 4000}) {
        client.Send("BuyAvatar", {{"AvatarId", refused}, {"Gem", 0}});
        client.Send("ChangePlayerAvatar", {{"AvatarId", refused}});
    }
    // Three refused ids with two messages each make the six, so neither the repeated purchase of
    // avatar 2 nor wearing it raises a warning.
    EXPECT_EQ(TakeWarnings().size(), 6u);
    // Starting from 30, one charge of 20 leaves 10; the repeat is still answered but costs
    // nothing.
    EXPECT_EQ(client.State().gems, 10);
    EXPECT_EQ(client.State().avatar, 2);
    EXPECT_EQ(client.Ask("RequestPlayerAvatar", {}, "requestPlayerAvatarComplete")["PlayerAvatar"].Size(), 5u);
}

TEST_F(ProfilesTest, OthersNeverLearnAPlayerId) {
    FakeClient& shown = Veteran();
    FakeClient& looker = Beginner();
    for (const char* key : {"Id", "DisplayId"}) {
        const Json answer = looker.Ask("ClanProfile", {{key, shown.State().displayId}}, "clanProfileComplete");
        EXPECT_EQ(answer["battleProfile"]["DisplayName"].Text(), "Veteran");
        // The whole answer is searched as text, so the id may not turn up in any field.
        EXPECT_THAT(answer.Dump(), testing::Not(testing::HasSubstr(shown.id)));
    }
    EXPECT_THAT(Board(looker).Dump(), testing::Not(testing::HasSubstr(shown.id)));
}

// A data folder that a lone server counted the season in before the game's own server took it over. The player who
// was there first, with more trophies than any computer player, did not play that season.
TEST_F(ProfilesTest, TheServerInsideTheGameFillsABarePodiumWithComputerPlayers) {
    RestartOnDisk();
    FakeClient& early = Beginner();
    EXPECT_THAT(Board(early)["PreviousWinner"].Items(), testing::IsEmpty());
    const std::string earlyId = early.id;
    const std::string earlyDisplayId = early.State().displayId;
    server->EditPlayer(earlyId, [](Player& player) { player.trophies = 9000; });
    options.insideGame = true;
    Restart();
    FakeClient& returning = Connect(earlyId);
    EXPECT_EQ(Board(returning)["Leaders"].Items().at(0)["member_data"]["DisplayId"].Text(), earlyDisplayId);
    const Json podium = Board(returning)["PreviousWinner"];
    ASSERT_EQ(podium.Size(), 3u);
    for (const Json& winner : podium.Items()) {
        EXPECT_FALSE(winner["DisplayName"].Text().empty());
        EXPECT_NE(winner["DisplayId"].Text(), earlyDisplayId);
        EXPECT_GT(winner["Trophy"].Int(), 0);
    }
    EXPECT_EQ(returning.Ask("RequestProfile", {}, "requestProfileComplete")["profile"]["GoldMedal"].Int(), 0);
}

TEST_F(ProfilesTest, ASeasonEndsOnceWithGiftsMedalsAndTheReset) {
    RestartOnDisk();
    const std::string championId = Beginner("Champion").id;
    const std::string secondId = Beginner("Second").id;
    // The inboxes are emptied so that the season's gift is the one entry found in them later.
    server->EditPlayer(championId, [](Player& player) { player.trophies = 4200, player.inbox = {}; });
    server->EditPlayer(secondId, [](Player& player) { player.trophies = 700, player.inbox = {}; });
    const Json before = Board(Connect(secondId));
    EXPECT_EQ(before["Rank"].Int(), 2);

    // Stops one millisecond short of the reset, when the trophies must still be untouched; the
    // next millisecond crosses it.
    Advance(Duration(before["NextReset"].Int64() - 1));
    EXPECT_EQ(server->PlayerState(championId).trophies, 4200);
    Advance(1ms);
    // The restart and the further second would expose a season closed twice, as a second gift or
    // medal.
    Restart();
    Advance(1s);

    FakeClient& champion = Connect(championId);
    EXPECT_EQ(champion.State().trophies, 3000);
    EXPECT_THAT(champion.State().inbox, testing::ElementsAre(testing::Field(&InboxEntry::number, 500)));
    EXPECT_EQ(server->PlayerState(secondId).trophies, 700);
    EXPECT_THAT(server->PlayerState(secondId).inbox, testing::ElementsAre(testing::Field(&InboxEntry::number, 300)));
    // The podium keeps the trophies from before the reset, 4200, although the player now has 3000.
    EXPECT_EQ(Board(champion)["PreviousWinner"].Items().at(0)["Trophy"].Int(), 4200);
    const Json profile = champion.Ask("RequestProfile", {}, "requestProfileComplete")["profile"];
    EXPECT_EQ(profile["GoldMedal"].Int(), 1);
    EXPECT_EQ(profile["SilverMedal"].Int(), 0);
}

}  // namespace
}  // namespace server
