/*
 * Plays the leaderboard screen through the harness and checks what the player sees there.
 * OpenBoard signs in and opens the board, and Seen fetches a visible object by its path. The tests
 * set the server's players up beforehand, or hold, drop and push wire messages when the timing or
 * content of an answer matters.
 */
#include <gmock/gmock.h>

#include "engine/ui/scroll_view.h"
#include "server/game_server.h"
#include "server/ready_accounts.h"
#include "tools/harness/harness.h"

namespace {

using testing::Contains;

void OpenBoard(Harness& game) {
    game.SignIn();
    game.Wait(3);
    game.Tap("btnLeaderboard");
}

Object& Seen(std::string_view path) {
    return *Sight::FindVisible(path).at(0);
}

TEST(Leaderboard, ARowWithAHostileNameLeadsToItsProfileAndTheClansToTheirDetails) {
    Harness game;
    const std::string name = "<b>a, \"b\": {0} سلام 😀";
    const std::string rival = server::CreateVeteran(game.server(), name);
    // The high trophy count puts the rival first, so the row tapped below as leader#0 is this
    // player's.
    game.server().EditPlayer(rival, [](server::Player& player) { player.trophies = 9000; });
    OpenBoard(game);
    game.Until("leader");
    EXPECT_THAT(Sight::Texts("leader#0"), testing::IsSupersetOf<std::string>({name, "9000"}));
    game.Tap("leader#0");
    game.Tap("btnShowProfile");
    // The display id comes from the server's record of the rival, so seeing it shows that the
    // profile opened is the right one.
    EXPECT_TRUE(game.WaitFor([&] { return game.Reads(game.server().PlayerState(rival).displayId); }));
    EXPECT_THAT(Sight::Texts("DialogProfileOtherPlayers"), Contains(name));
    game.Wait(0.5f);
    game.Back();

    game.Tap("tabClans");
    game.Tap("clanRow#0");
    game.Until("DialogClanDetails");
    game.Wait(0.5f);
    game.Back();
    game.Tap("tabPlayers");
    game.Until("leader");
}

TEST(Leaderboard, TheOwnRowWaitsAtTheEdgeOfTheViewAndRepeatedAnswersAddNoRows) {
    Harness game;
    game.EditPlayer([](server::Player& player) { player.trophies = 1200; });
    OpenBoard(game);
    game.wire().holdAnswers = true;
    game.Wait(2);
    game.wire().holdAnswers = false;
    game.Until("leader");
    game.Wait(1);
    const Json answer = std::ranges::find(game.wire().received, "getLeaderBoardComplete", &WireMessage::name)->payload;
    auto& list = Seen("playersBoard/scroll").Require<ScrollView>();
    // One child per leader in the answer: rows appended by a repeated answer would make the count
    // larger.
    ASSERT_EQ(list.content->children().size(), answer["Leaders"].Size());
    EXPECT_THAT(Sight::Texts("ownRow"), Contains(answer["Rank"].Text()));

    const Object& own = Seen("ownRow");
    EXPECT_NEAR(own.WorldRect().min.y, list.object().WorldRect().min.y, 0.1f);
    // Ranks start at 1 and children at 0, so rank 1 is child 0.
    const Object& listed = *list.content->children().at(answer["Rank"].Int() - 1);
    list.Reveal(listed);
    game.Drag(list.object().Position(), list.object().Position() + Vec2{0, 100}, 1);
    game.Wait(2);
    EXPECT_NEAR(own.Position().y, listed.Position().y, 0.1f);
    EXPECT_TRUE(listed.IsActive());
}

TEST(Leaderboard, AnUnlistedPlayerRanksBelowTheHundredAndWinnersMayBeMissing) {
    for (const auto& [serverRank, shown] : {std::pair{42, "101"}, {250, "250"}}) {
        Harness game;
        // The board's own request is lost, so the only answer it gets is the one pushed below.
        game.wire().lose = [](const WireMessage& message) { return message.name == "GetLeaderBoard"; };
        OpenBoard(game);
        game.Wait(0.5f);
        game.wire().Push("getLeaderBoardComplete", Json::Parse(R"({"Leaders": [], "PreviousWinner": [], "Gifts": {
            "Gift1": 1, "Gift2": 1, "Gift3": 1, "Gift4TO10": 1, "Gift11TO100": 1, "Gift101TO1000": 1, "MinTrophy": 1000
        }})")
                                                       .Set("Rank", serverRank));
        game.Wait(0.5f);
        EXPECT_THAT(Sight::Texts("ownRow"), Contains(shown));
        EXPECT_THAT(Sight::Texts("season"), Contains(testing::HasSubstr("999")));
    }
}

}  // namespace
