/*
 * Plays an online battle against an opponent whose reports are absurd in place, aim, phrase or
 * ground, and checks that the honest game keeps going. The fixture pairs the two players; each
 * case then plays one turn with its bad reports and one with ordinary values. Reaching the third
 * move shows that the game neither stopped nor lost its place in the battle.
 */
#include <gtest/gtest.h>

#include "tools/harness/battle_pilot.h"
#include "tools/harness/second_player.h"

namespace {

// Close to the largest float, about 3.4e38: still finite, but doubling it overflows to infinity.
constexpr float kHuge = 3e38f;

// What an opponent reports in one turn. The server passes it on to the honest player's game.
struct Reports {
    const char* name;
    // The defaults from here on make an ordinary turn, so a case spoils only the fields it names.
    Vec2 position{1000, 400};
    float tilt = 0;
    float power = 60;
    float angle = 120;
    int phrase = 1;
    std::size_t groundPoints = 139;
    float groundHeight = 300;
};

// Gives each test its readable name through PrintToStringParamName, so names must be unique and
// free of spaces.
void PrintTo(const Reports& reports, std::ostream* out) {
    *out << reports.name;
}

class HostileOpponent : public testing::TestWithParam<Reports> {
protected:
    HostileOpponent() {
        game.SignIn();
        game.server().Settings().insideGame = false;
        other.Send("JoinBattle", {{"Deck", other.Deck()}});
        pilot.Join();
        other.Send("ReadyForBattle");
    }

    void PlayTurn(const Reports& reports) {
        ASSERT_TRUE(pilot.Until(GameStatus::Move));
        other.Send("SendBattleMSG", {{"msgId", reports.phrase}});
        other.Send("SendTankPositionToServer", {{"x", reports.position.x}});
        other.Send("TimeUpMove", {{"x", reports.position.x}, {"y", reports.position.y}, {"r", reports.tilt}});
        ASSERT_TRUE(pilot.Until(GameStatus::Target));
        other.Send("SendTankTargetToServer", {{"angle", reports.angle}});
        other.Send(
            "TargetDone",
            {{"power", reports.power}, {"angle", reports.angle}, {"fired", true}, {"bulletId", other.Deck()[0]}});
        pilot.Shoot();
        // Counted before waiting, so that a report from an earlier turn cannot end the wait.
        const int reported = game.wire().CountSent("HealthDone");
        ASSERT_TRUE(game.WaitFor([&] { return game.wire().CountSent("HealthDone") > reported; }, 40));
        game.Step();
        other.Send("HealthDone", {{"Health", 1000}, {"WasteHealth", 0}, {"BattleObjects", Json::Object()}});
        other.Send("RequestNextTurn", {{"Map", std::vector(reports.groundPoints, reports.groundHeight)}});
    }

    // Declared first because the two players below are built on it.
    Harness game;
    SecondPlayer other{game, "Mallory"};
    BattlePilot pilot{game};
};

TEST_P(HostileOpponent, CannotStopTheOtherGameNorMakeItForfeit) {
    PlayTurn(GetParam());
    // An ASSERT that fails inside PlayTurn leaves only that function, so the move and turn number
    // are checked again below.
    PlayTurn({});
    ASSERT_TRUE(pilot.Until(GameStatus::Move));
    EXPECT_EQ(pilot.battle().turnNumber, 3);
}

const Reports kReports[] = {
    {.name = "FarAway", .position = {kHuge, kHuge}, .tilt = kHuge, .phrase = 1'000'000},
    {.name = "FarBelow", .position = {-kHuge, -kHuge}, .tilt = -kHuge, .phrase = -1},
    {.name = "BoundlessPower", .power = kHuge, .angle = 90},
    {.name = "BoundlessAngle", .power = -kHuge, .angle = kHuge},
    {.name = "NoGround", .groundPoints = 0},
    {.name = "TooMuchGround", .groundPoints = 4000, .groundHeight = kHuge},
    {.name = "GroundInTheSky", .groundHeight = kHuge},
    {.name = "GroundInTheAbyss", .groundHeight = -kHuge},
};

INSTANTIATE_TEST_SUITE_P(, HostileOpponent, testing::ValuesIn(kReports), testing::PrintToStringParamName());

}  // namespace
