/*
 * Runs two games against one server, one playing the founder of a clan and the other its newcomer,
 * from founding to expulsion. Each side has its own script, and the scripts meet at Swap, which
 * also carries a value across. Every Swap in one script needs its partner in the other: one while
 * joining, one before the fight, one for the profile codes and one before the kick. Adding or
 * removing one on a single side would pair the wrong moments. Between these points each side waits
 * for the other's work to appear on its own screen.
 */
#include <gmock/gmock.h>

#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "msg/clans.h"
#include "msg/common.h"
#include "server/game_server.h"
#include "server/ready_accounts.h"
#include "tests/support/clan_steps.h"
#include "tests/support/two_games.h"
#include "tools/harness/battle_pilot.h"
#include "ui/text/text.h"

// The life of a clan between two game processes and the server's own, in real time.
namespace {

struct Mate {
    std::string name;
    int trophies;
    std::string line;
    std::string boardRow;
};

// The trophies decide the board rows: 900 puts the founder in leader#0 and 400 puts the newcomer
// in leader#1, so changing one means checking the other.
const Mate kFounder{"Rostam", 900, "Welcome aboard", "leader#0"};
const Mate kNewcomer{"مینا", 400, "سلام به همه", "leader#1"};
const std::string kClan = "جغدها";
const std::string kBroadcast = "Train tonight";

std::array<std::string, 2> Accounts(server::GameServer& server) {
    const auto create = [&](const Mate& mate) {
        const std::string id = server::CreateVeteran(server, mate.name);
        server.EditPlayer(id, [&](server::Player& player) { player.trophies = mate.trophies; });
        return id;
    };
    // The order matters: the founder's account comes first, as does PlayFounder in the call to
    // Play.
    return {create(kFounder), create(kNewcomer)};
}

// Until the objects of that path show every one of the texts.
void UntilShown(Harness& game, std::string_view path, const std::vector<std::string>& texts) {
    // Further texts and any order are accepted. The same matcher is first polled quietly and then
    // asserted once, so a timeout reports what was really on the screen.
    const auto all = testing::IsSupersetOf(texts);
    game.WaitFor([&] { return testing::Value(Sight::Texts(path), all); });
    EXPECT_THAT(Sight::Texts(path), all) << path;
}

void CloseDialog(Harness& game, const std::string& name) {
    game.Tap(name + "/btnClose");
    game.UntilGone(name);
}

void FoundAndAccept(OnlineGame& game) {
    TapAll(game, {"btnClan", "tabCreate"});
    Fill(game, "inputClanName", kClan);
    TapAll(game, {"type/btnRight", "btnCreate"});
    game.Until("ClanChat");
    // The newcomer waits at its own Swap before searching, so the clan exists by the time it is
    // looked up.
    game.Swap();
    game.Until("requestRow");
    game.Tap("btnAccept");
    game.UntilGone("requestRow");
}

void FindAndApply(OnlineGame& game) {
    game.Tap("btnClan");
    game.Swap();
    Fill(game, "inputSearch", kClan + "\n");
    // One member of twenty: the founder is still alone, as the request has yet to be sent.
    UntilShown(game, "clanRow", {kClan, "1/20"});
    game.Tap("clanRow");
    UntilShown(game, "DialogClanDetails", {kFounder.name, Text(msg::AskToJoin)});
    game.Tap("btnRequest");
}

void Chat(OnlineGame& game, const Mate& self, const Mate& other) {
    UntilShown(game, "ClanChat", {kClan, "2"});
    Fill(game, "inputMessage", self.line + "\n");
    // Both sides wait for both lines, so neither moves on before it has received the other's
    // message.
    UntilShown(game, "textRow", {self.name, self.line, other.name, other.line});
}

void PromoteAndBroadcast(OnlineGame& game) {
    TapAll(game, {"btnClanDetails", "memberRow#1", "btnPromote"});
    UntilShown(game, "memberRow#1", {kNewcomer.name, Text(msg::ClanElder)});
    game.Tap("btnBroadcast");
    Fill(game, "inputBroadcast", kBroadcast);
    game.Tap("DialogSendClanMessage/btnSend");
    // Sending the broadcast leaves the clan details open beneath, and they would cover the buttons
    // of the next step.
    CloseDialog(game, "DialogClanDetails");
}

// The newcomer challenges, and gives up after one exchange of shots.
void FightFriendly(OnlineGame& game) {
    BattlePilot pilot(game);
    ChooseFriendlyDeck(game);
    // Both decks are chosen before the challenge goes out. The first game then waits for the
    // button to accept, which appears through the second game's tap.
    game.Swap();
    if (game.isFirst) game.Until("btnAcceptBattle");
    game.Tap(game.isFirst ? "btnAcceptBattle" : "btnFriendlyBattle");
    game.Until(SceneName::Battle);
    pilot.PlayTurn();
    EXPECT_FALSE(pilot.battle().AIMode);
    EXPECT_TRUE(pilot.Until(GameStatus::Move));
    // The second game gives up and goes straight to the menu, so the first wins and has a result
    // screen to leave.
    if (game.isFirst) {
        pilot.CollectSpoils();
        EXPECT_TRUE(pilot.battle().WINNER);
        pilot.LeaveResult();
    } else {
        game.Back();
        game.Tap("DialogSurrender/btnOK");
        game.Until(SceneName::MainMenu);
    }
}

// The trophies are those from before the battle: a friendly one moves none.
void ReadBoardsAndProfile(OnlineGame& game, const Mate& self, const Mate& other) {
    // Each side hands over its own code and gets the other's, which it later looks for in the
    // profile it opens.
    const std::string othersCode = game.Swap(SharedInfo::playerInfo.DisplayId);
    game.Tap("btnLeaderboard");
    for (const Mate& mate : {self, other}) {
        UntilShown(game, mate.boardRow, {mate.name, kClan, std::to_string(mate.trophies)});
    }
    const auto heightOf = [](std::string_view row) { return Sight::FindVisible(row).at(0)->Position().y; };
    // The player's own row must lie level with its place on the board, give or take 1.
    EXPECT_NEAR(heightOf("ownRow"), heightOf(self.boardRow), 1);
    TapAll(game, {other.boardRow.c_str(), "btnShowProfile"});
    UntilShown(game, "DialogProfileOtherPlayers", {other.name, othersCode, kClan, std::to_string(other.trophies)});
    CloseDialog(game, "DialogProfileOtherPlayers");
    game.Tap("tabClans");
    // The clan's total is the sum of its members: 900 + 400 = 1300.
    UntilShown(game, "clanRow#0", {kClan, "2/20", std::to_string(self.trophies + other.trophies)});
    CloseDialog(game, "DialogLeaderboard");
}

void PlayFounder(OnlineGame& game) {
    FoundAndAccept(game);
    Chat(game, kFounder, kNewcomer);
    PromoteAndBroadcast(game);
    FightFriendly(game);
    ReadBoardsAndProfile(game, kFounder, kNewcomer);

    game.Tap("btnClan");
    // The newcomer reaches its Swap only with the chat open, so the kick finds it inside the clan
    // screen.
    game.Swap();
    TapAll(game, {"btnClanDetails", "memberRow#1", "btnKick"});
    game.UntilGone("memberRow#1");
    // The messages of a member who was removed stay in the chat.
    UntilShown(game, "ClanChat", {kClan, kNewcomer.line});
}

void PlayNewcomer(OnlineGame& game) {
    FindAndApply(game);
    Chat(game, kNewcomer, kFounder);
    // The promotion is awaited here so that it is known to have arrived before the fight begins.
    EXPECT_TRUE(game.WaitFor([] { return SharedInfo::playerClan.post == ClanPost::Elder; }));
    FightFriendly(game);
    ReadBoardsAndProfile(game, kNewcomer, kFounder);
    TapAll(game, {"btnMenu", "btnMessages", "tabClan"});
    UntilShown(game, "message", {kFounder.name, kBroadcast});
    CloseDialog(game, "DialogAbout");

    game.Tap("btnClan");
    UntilShown(game, "ClanChat", {kClan});
    game.Swap();
    game.Until("tabCreate");
    EXPECT_FALSE(SharedInfo::playerClan.HasClan());
    UntilShown(game, "clanRow", {kClan, "1/20"});
}

TEST(ClanMates, TwoGamesFoundJoinChatFightAndPart) {
    TwoGames(Accounts).Play(PlayFounder, PlayNewcomer);
}

}  // namespace
