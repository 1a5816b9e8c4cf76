/*
 * Replays answers the server really gave, with some values replaced by nonsense, while the game is
 * in its menus or in a battle. The game may log errors but must survive, and a fresh sign-in must
 * still bring it to the main menu.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <random>

#include "core/scene_names.h"
#include "core/sign_in/restart.h"
#include "engine/scene/scenes.h"
#include "tests/support/expected_errors.h"
#include "tools/harness/battle_pilot.h"

namespace {

// Hands the game the server's real answers over again, with about one value of each swapped for nonsense.
class MalformedAnswers : public testing::Test {
protected:
    MalformedAnswers() { game.SignIn(); }

    void PushSpoiledAnswers() {
        constexpr int kRounds = 25;
        std::map<std::string, Json> answers;
        // A later answer of the same name replaces the earlier one, so each name is replayed with
        // its latest payload.
        for (const auto& [name, payload] : game.wire().received) answers[name] = payload;
        for (int round = 0; round < kRounds; ++round) {
            for (const auto& [name, payload] : answers) game.wire().Push(name, Spoiled(payload, 1));
            game.Wait(0.2f);
        }
    }

    void ExpectToRecover() {
        // Without any logged error the nonsense would not have reached code that minds it, and the
        // test would prove nothing.
        EXPECT_FALSE(errors.lines.empty());
        RestartSignIn();
        game.Until(SceneName::SignIn);
        game.Until(SceneName::MainMenu);
    }

    Harness game;
    ExpectedErrors errors;

private:
    // `share` is the chance that the value, or something inside it, is swapped.
    Json Spoiled(const Json& value, double share) {
        const auto roll = [this](double chance) { return std::bernoulli_distribution(chance)(dice_); };
        // A filled container is swapped whole at a tenth of its share; otherwise its members
        // divide the share. With share 1 and four plain members, the whole goes with chance 0.1,
        // else each member with chance 0.25.
        if (value.Size() == 0 ? roll(share) : roll(share / 10)) {
            const Json nonsense[] = {Json(),        "", "x", 0, -1, 99, INT_MAX, INT_MIN, 1e300, Json::Array(),
                                     Json::Object()};
            return nonsense[dice_() % std::size(nonsense)];
        }
        // Also keeps the division below from dividing by zero.
        if (value.Size() == 0) return value;
        const double each = share / static_cast<double>(value.Size());
        if (value.IsArray()) return Json::Array(value.Items(), [&](const Json& item) { return Spoiled(item, each); });
        Json object = Json::Object();
        for (const auto& [key, member] : value.Members()) object.Set(key, Spoiled(member, each));
        return object;
    }

    std::mt19937 dice_{1};
};

TEST_F(MalformedAnswers, NeverCrashTheMenus) {
    for (const char* scene : {SceneName::MainMenu, SceneName::Garage, SceneName::AmmoShop, SceneName::Shop}) {
        Scenes::Load(scene);
        // Gives the scene time to receive its own answers, which then join the replay.
        game.Wait(2);
        PushSpoiledAnswers();
    }
    ExpectToRecover();
}

TEST_F(MalformedAnswers, NeverCrashABattle) {
    BattlePilot pilot(game);
    pilot.Join();
    pilot.PlayTurn();
    PushSpoiledAnswers();
    ExpectToRecover();
}

}  // namespace
