#include <gmock/gmock.h>

#include <set>

#include "core/protocol/client.h"
#include "core/protocol/socket_io.h"
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/scene/scenes.h"
#include "tests/journeys/walks.h"
#include "tests/support/expected_errors.h"
#include "tests/support/spoiler.h"
#include "tests/support/workload.h"

namespace {

using namespace std::string_literals;

struct Ambush {
    const Walk* walk;
    const Walk::Event* event;
};

void PrintTo(const Ambush& ambush, std::ostream* out) {
    *out << ambush.walk->name << '_' << ambush.event->name;
}

std::vector<Ambush> EveryAmbush() {
    std::vector<Ambush> all;
    for (const Walk& walk : Walks()) {
        for (const Walk::Event& event : walk.events) all.push_back({&walk, &event});
    }
    return all;
}

// Takes the walk until the server sends the event, and keeps that from the game, which is left waiting for it.
Json Intercept(Walker& game, const Ambush& ambush) {
    std::optional<Json> caught;
    game.wire().lose = [&](const WireMessage& message) {
        if (message.name == ambush.event->name) caught = message.payload;
        return message.name == ambush.event->name;
    };
    const auto arrived = [&] { return caught.has_value(); };
    game.Follow(*ambush.walk, arrived);
    game.WaitFor(arrived, ambush.event->sample ? 1 : Harness::kPatience);
    game.wire().lose = {};
    if (!caught && !ambush.event->sample) throw std::runtime_error("the event never came\n" + Sight::Describe());
    return caught ? *caught : *ambush.event->sample;
}

// What even the most lenient parser refuses, which shows that it ran.
Json Gutted(const Json& sound) {
    Json gutted;
    if (!sound.IsObject()) return gutted;
    for (const auto& [key, value] : sound.Members()) gutted.Set(key, "x");
    if (sound.Size() > 1) gutted.Erase(sound.Members().back().key);
    return gutted;
}

auto Wallet() {
    const Resource& wallet = SharedInfo::resources;
    return std::tuple(wallet.Gem.Get(), wallet.Metal(), wallet.XP);
}

// Each event meets the screen that waits for it, spoiled. The game may complain, but it must keep running.
class SpoiledEvent : public testing::TestWithParam<Ambush> {
protected:
    // Tells whether its parser refused it. Two marks in the same frame enclose exactly what the event does.
    bool Hand(Harness& game, const Json& payload) {
        const std::string& name = GetParam().event->name;
        if (!SignalRConnectionController::instance || !client().socket) return false;
        refused_ = false;
        client().socket->On("before", [this](const Json&) {
            wallet_ = Wallet();
            errors_.lines.clear();
        });
        client().socket->On("after", [this, name](const Json& handed) {
            refused_ = !errors_.lines.empty() && errors_.lines.back().starts_with(name + ':');
            EXPECT_TRUE(!refused_ || Wallet() == wallet_) << handed;
        });
        for (const std::string& each : {"before"s, name, "after"s}) game.wire().Push(each, payload);
        for (int frame = 0; frame < 2; ++frame) game.Step();
        return refused_;
    }

    // Tells how many of the payloads were refused.
    int PlayRound(Spoiler& spoiler) {
        const Walk& walk = *GetParam().walk;
        Walker game(walk);
        const Json sound = Intercept(game, GetParam());
        int refusals = Hand(game, Gutted(sound));
        // Many screens heed only the first answer that they can read, so that one gets time to do its harm.
        refusals += Hand(game, spoiler.WithExtremes(sound, 0.4));
        game.Wait(2);
        for (const Json& spoiled : spoiler.WithOneFault(sound, Rounds(40, 20))) refusals += Hand(game, spoiled);
        game.Wait(3);
        return refusals;
    }

private:
    ExpectedErrors errors_;
    decltype(Wallet()) wallet_;
    bool refused_ = false;
};

TEST_P(SpoiledEvent, NeverCrashesTheGameNorChangesTheWalletWhenRefused) {
    Spoiler spoiler(SearchSeed());
    const bool isChecked = GetParam().event->isChecked;
    int refusals = 0;
    for (int round = 0; round < (isChecked ? Rounds(3, 1) : 1); ++round) refusals += PlayRound(spoiler);
    EXPECT_EQ(refusals > 0, isChecked) << "the walk is wrong about whether a parser checks this event";
}

INSTANTIATE_TEST_SUITE_P(, SpoiledEvent, testing::ValuesIn(EveryAmbush()), testing::PrintToStringParamName());

TEST(SpoiledEvents, NoneThatTheGameKnowsIsLeftOut) {
    Harness game;
    game.SignIn();
    std::set<std::string> missing;
    for (const auto& [name, handler] : client().socket->handlers()) missing.insert(name);
    ASSERT_FALSE(missing.empty());
    for (const Ambush& ambush : EveryAmbush()) missing.erase(ambush.event->name);
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
