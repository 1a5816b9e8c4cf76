#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <map>
#include <regex>

#include "tests/support/two_games.h"

namespace {

using namespace std::chrono_literals;
using testing::Matcher;
using testing::StartsWith;

// Each line as "level: text", once its priority, time and level have been seen to be in the form that a service
// manager reads from standard error.
std::vector<std::string> JournalLines(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> kPriorities = {
        {"error", "3"}, {"warning", "4"}, {"notice", "5"}, {"info", "6"}};
    const std::regex form(R"(<(\d)>\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ ([a-z]+): (.*))");
    std::vector<std::string> lines;
    std::ifstream journal(file);
    for (std::string line; std::getline(journal, line);) {
        std::smatch parts;
        if (!std::regex_match(line, parts, form) || !kPriorities.contains(parts[2]) ||
            kPriorities.at(parts[2]) != parts[1]) {
            ADD_FAILURE() << "not in the journal's form: " << line;
            continue;
        }
        lines.push_back(parts[2].str() + ": " + parts[3].str());
    }
    return lines;
}

// A signed-in player on a connection of its own, and how the journal calls it.
struct SignedIn {
    PlayerLink link;
    std::string called;
};

// Signs up as a new player would, first with a name of nothing visible, then signs in twice on a new connection, as a
// client that did not hear the first answer in time (the first answer serves both), and pings.
SignedIn Arrive(const ServerProcess& server, const std::string& name, std::vector<Matcher<std::string>>& expected) {
    PlayerLink guest(server);
    guest.Emit("SignUp", {{"displayName", "\u202E\u200B"}, {"Avatar", 1}, {"GMail", ""}});
    guest.Emit("SignUp", {{"displayName", name + "\u202E"}, {"Avatar", 1}, {"GMail", ""}});
    const std::string id = (*guest.Await("signUpComplete"))["Id"].Text();

    PlayerLink link(server, id);
    for (int i = 0; i < 2; ++i) link.Emit("Login", {{"PlayerId", id}});
    link.Emit("SendPing", {{"i", 0}});
    const Json record = *link.Await("loginComplete");
    link.Await("getPong");

    const std::string called = fmt::format("\"{}\" #{}", name, record["DisplayId"].Text());
    expected.push_back("warning: refused a sign-up from 127.0.0.1: the name is empty");
    expected.push_back("info: signed up: " + called + " from 127.0.0.1");
    expected.push_back("info: signed in: " + called + " from 127.0.0.1");
    return {std::move(link), called};
}

Json Join(PlayerLink& link) {
    link.Emit("RequestPlayerAmmo");
    const int ammo = (*link.Await("requestPlayerAmmoComplete"))["Ammo"].Items().front()["AmmoId"].Int();
    return {{"Count", 0}, {"Deck", std::vector<int>{ammo}}};
}

// From the first lines to the stop: a player that signs up and plays a bot to its end, a request that is dropped, and
// a second player who is matched with the first and is still in battle when the server is told to stop. Nothing is
// said of the repeats and the pings.
TEST(ServerJournal, TellsEachEventOnceAndInOrder) {
    const TempFolder folder;
    const auto journal = folder.Path() / "journal";
    std::vector<Matcher<std::string>> expected;
    {
        ServerProcess server(folder.Path() / "data", "127.0.0.1", 0, journal);
        expected.push_back("notice: listening on " + server.address);

        SignedIn sardar = Arrive(server, "Sardar", expected);
        const Json deck = Join(sardar.link);
        std::optional<Json> match;
        do {
            sardar.link.Emit("JoinBattle", deck);  // every second, as the deck screen does, until a bot comes
        } while (!(match = sardar.link.Await("joinBattleComplete", 1s)));
        const Json bot = (*match)["PlayerList"].Items().at(1);
        const std::string battle = (*match)["GroupId"].Text();
        const std::string botCalled = fmt::format("the bot \"{}\" #{}", bot["DisplayName"].Text(), bot["Id"].Text());
        expected.push_back(fmt::format("info: battle {} matched: {} against {}", battle, sardar.called, botCalled));

        sardar.link.Emit("ReadyForBattle");
        sardar.link.Await("startBattle");
        sardar.link.Emit("AIHealthDone", {{"health", 1e6}, {"AIhealth", 0}, {"BattleObjects", Json::Object()}});
        EXPECT_EQ((*sardar.link.Await("getGameResultComplete"))["Cup"].Int(), 3);
        expected.push_back(fmt::format("info: battle {} ended in turn 1: {} won against {} with 3 stars", battle,
                                       sardar.called, botCalled));

        sardar.link.Emit("SendBattleMSG", {{"msgId", "hello"}});
        expected.push_back(StartsWith("warning: dropped SendBattleMSG from 127.0.0.1: "));

        SignedIn rostam = Arrive(server, "Rostam", expected);
        rostam.link.Emit("JoinBattle", Join(rostam.link));
        rostam.link.Emit("SendPing", {{"i", 1}});
        rostam.link.Await("getPong");
        sardar.link.Emit("JoinBattle", deck);
        const std::string second = (*sardar.link.Await("joinBattleComplete"))["GroupId"].Text();
        rostam.link.Await("joinBattleComplete");
        for (SignedIn* player : {&sardar, &rostam}) player->link.Emit("ReadyForBattle");
        for (SignedIn* player : {&sardar, &rostam}) player->link.Await("startBattle");
        expected.push_back(fmt::format("info: battle {} matched: {} against {}", second, rostam.called, sardar.called));

        EXPECT_TRUE(server.StopsAt(SIGTERM));
        expected.push_back("notice: stopping with 1 battle left undecided");
        expected.push_back(fmt::format("notice: left undecided: battle {}, in turn 1: {} against {}", second,
                                       rostam.called, sardar.called));
        expected.push_back("notice: stopped");
    }
    EXPECT_THAT(JournalLines(journal), testing::ElementsAreArray(expected));
}

}  // namespace
