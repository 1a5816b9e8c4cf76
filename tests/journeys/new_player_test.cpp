/*
 * Follows a player from the first launch to an account: the opening battle, the sign-up dialog
 * with its refusals and lost answers, and the restoring, binding or switching of an account
 * through its address. Each test drives the real screens by taps and typing, and interferes with
 * the wire or server where a failure is wanted. Requests are counted as well as screens read,
 * since a needless repeat would not show on the screen.
 */
#include <gtest/gtest.h>

#include "core/sign_in/games_account_manager.h"
#include "core/state/shared_info.h"
#include "core/util/time_text.h"
#include "engine/ui/input_field.h"
#include "msg/common.h"
#include "msg/sign_in.h"
#include "server/game_server.h"
#include "server/ready_accounts.h"
#include "tests/support/clan_steps.h"
#include "tests/support/stored.h"
#include "tools/harness/recruit.h"
#include "tools/harness/sight.h"
#include "tutorial/tutorial_manager.h"
#include "ui/text/text.h"

namespace {

// The leading space and capitals differ from kAddress on purpose: the tests expect the cleaned
// form to be stored and matched.
constexpr const char* kTypedAddress = " Sara@Craterline.example";
constexpr const char* kAddress = "sara@craterline.example";

std::string StoredAddress() {
    return Stored().GetString(PlayerPrefKeys::GoogleLoggedIn);
}

// Must run before the game signs in with the address, so that the server already knows its owner.
std::string CreateOwnerOfAddress(Harness& game) {
    const std::string id = server::CreateBeginner(game.server(), "Sara");
    game.server().EditPlayer(id, [](server::Player& player) { player.email = kAddress; });
    return id;
}

TEST(NewPlayer, GoesStraightToTheFirstBattleWithoutAnyTable) {
    Harness game({.account = Account::New});
    Stored().SetString(PlayerPrefKeys::PlayerId, " \t ");  // a blank id is no player
    game.Launch();
    game.Until("battleScene", 8);
    EXPECT_TRUE(TutorialManager::IsAt(moment::FirstBattleBegins));
    // An ASSERT, because the lines below index both players.
    ASSERT_EQ(SharedInfo::battleData.players.size(), 2u);
    EXPECT_EQ(SharedInfo::battleData.players[0].Fuel, SharedInfo::cache.FindTank(1, 1)->Fuel);
    EXPECT_TRUE(SharedInfo::battleData.players[1].IsAI);
    EXPECT_EQ(SharedInfo::bullets.size(), 3u);
    for (const char* request : {"CheckGmail", "Login", "GetVersion", "GetEncLevels"}) {
        EXPECT_EQ(game.wire().CountSent(request), 0) << request;
    }
    EXPECT_FALSE(Stored().HasKey(PlayerPrefKeys::GoogleLoggedIn));
    EXPECT_EQ(Stored().GetInt(PlayerPrefKeys::VersionMinor), -1);
}

TEST(NewPlayer, SignsUpWithAValidNameEvenWhenTheFirstAnswerIsLost) {
    Harness game({.account = Account::New, .accountEmail = kTypedAddress});
    game.Launch();
    Recruit(game).PlayUntil([&] { return game.Sees("DialogSignUp"); });

    game.Tap("btnOK");
    EXPECT_TRUE(game.Reads(Text(msg::NameIsEmpty)));
    game.Tap("inputFieldName");
    // A space and two letters: too short once the space is dropped. The letter typed later is
    // added to the same field and makes three, which is enough.
    game.Type(" سا");
    game.Tap("btnOK");
    EXPECT_TRUE(game.Reads(Text(msg::NameTooShort)));
    game.Tap("inputFieldName");
    game.Type("ر");
    game.Tap("btnAddAvatar");
    game.Tap("btnAvatar9");

    // The button is pressed while the server runs and released after it has stopped, so the tap
    // itself meets a dead connection. The request can go out only after the server is back.
    game.PointerDown(game.Reach("btnOK"));
    game.StopServer();
    game.PointerUp();
    game.Wait(1);
    // The server handles the request but its answer is lost, so the game still has no player id
    // and must ask again.
    game.wire().lose = [](const WireMessage& message) { return message.name == "signUpComplete"; };
    game.StartServer();
    game.WaitFor([&] { return game.wire().CountSent("SignUp") > 0; });
    game.Wait(4);
    EXPECT_EQ(game.wire().CountSent("SignUp"), 1);
    EXPECT_EQ(game.PlayerId(), "");
    const int subStep = TutorialManager::SubStepNumber();
    game.wire().lose = {};
    game.Wait(2);
    // Both the answer to a repeated request and this late one can arrive, yet the tutorial may
    // advance by one sub-step only.
    game.wire().Push("signUpComplete", {{"Id", "LATE"}, {"Gmail", ""}});
    game.Step();
    EXPECT_TRUE(TutorialManager::IsAt({step::FirstBattle, subStep + 1}));
    game.Wait(10);
    // The first request and one repeat; ten more seconds must not bring a third.
    EXPECT_EQ(game.wire().CountSent("SignUp"), 2);
    EXPECT_EQ(game.Player().avatar, 9);
    EXPECT_EQ(game.Player().email, kAddress);
}

// A name that shows nothing, that is short once cleaned, or that has a character the game cannot draw, is refused by
// the dialog under the server's own rule, and nothing is sent. A server that refuses a name all the same is heard: the
// dialog comes back.
TEST(NewPlayer, RefusesANameTheServerCannotUseAndSendsNothing) {
    Harness game({.account = Account::New});
    game.Launch();
    Recruit(game).PlayUntil([&] { return game.Sees("DialogSignUp"); });
    const std::pair<const char*, MessageId> refused[] = {
        {"\u200B\u200B\u200B", msg::NameIsEmpty},     // zero-width spaces
        {"\u3164\u3164\u3164", msg::NameIsEmpty},     // Hangul fillers
        {"\u2800\u2800\u2800", msg::NameIsEmpty},     // braille blanks
        {"Sam\uE000", msg::TextHasUndrawnCharacter},  // private use
        {"\u0301Sam", msg::TextHasUndrawnCharacter},  // a mark with no letter under it
        {"a\u200B\u200B", msg::NameTooShort},         // counted once cleaned
        {"a😀", msg::NameTooShort},                    // in characters, not halves of one
    };
    const auto typeName = [&](const char* name) {
        // Typing adds to what the field holds, so the previous name has to go first.
        ClearField("inputFieldName");
        game.Tap("inputFieldName");
        game.Type(name);
    };
    for (const auto& [name, message] : refused) {
        typeName(name);
        game.Tap("btnOK");
        EXPECT_TRUE(game.Reads(Text(message))) << name;
        // Leaves time for a request to go out or the dialog to close, either of which would be
        // wrong for a refused name.
        game.Wait(6);
        EXPECT_TRUE(game.Sees("DialogSignUp")) << name;
    }
    EXPECT_EQ(game.wire().CountSent("SignUp"), 0);

    // Holds back the server's real acceptance, so that the refusal pushed below is the only answer
    // the game hears.
    game.wire().lose = [](const WireMessage& message) { return message.name == "signUpComplete"; };
    typeName("Sara 🚀");
    game.Tap("btnOK");
    game.WaitFor([&] { return game.wire().CountSent("SignUp") > 0; });
    game.wire().Push("signUpRefused", {{"Name", "Undrawn"}});
    game.Step();
    EXPECT_TRUE(game.Reads(Text(msg::TextHasUndrawnCharacter)));
    game.Until("DialogSignUp");
    game.Wait(10);
    EXPECT_EQ(game.wire().CountSent("SignUp"), 1) << "asked again after the refusal";
    game.wire().lose = {};
    // The same name goes through now, so the earlier refusal must not be remembered against it.
    typeName("Sara 🚀");
    game.Tap("btnOK");
    ASSERT_TRUE(game.WaitFor([&] { return !game.PlayerId().empty(); }));
    EXPECT_EQ(game.Player().name, "Sara 🚀");
}

// The network has made as many accounts as it may for a while: the game says so, waits without asking, and then asks
// again by itself.
TEST(NewPlayer, HearsWhenASignUpIsRefusedAndWhenItWillBeTriedAgain) {
    constexpr const char* kNetwork = "192.0.2.7";
    // A bare connection that ignores what the server sends; only its address matters, which it
    // shares with the game.
    struct Neighbour final : net::Connection {
        void Emit(std::string_view, const Json&) override {}
        void Close() override {}
        std::string Address() const override { return kNetwork; }
    };
    Harness game({.account = Account::New});
    game.wire().address = kNetwork;
    game.Launch();
    Recruit(game).PlayUntil([&] { return game.Sees("DialogSignUp"); });
    // Five sign-ups use up what the network may do, so the game's own becomes the sixth and is
    // refused.
    for (int i = 0; i < 5; ++i) {
        Neighbour neighbour;
        game.server().Connected(neighbour, {});
        game.server().Received(neighbour, "SignUp", {{"GMail", ""}, {"displayName", "Sam"}, {"Avatar", 1}});
        // Disconnected before the object goes out of scope, so that the server is told while the
        // connection still exists.
        game.server().Disconnected(neighbour);
    }

    game.Tap("inputFieldName");
    game.Type("Sara");
    game.Tap("btnOK");
    game.Until("DialogSignUpRefused");
    EXPECT_TRUE(game.Reads(Text(msg::SignUpRefused)));
    EXPECT_TRUE(game.Reads(TovLibrary::TimeSpanToText(std::chrono::minutes(10))));
    const int asked = game.wire().CountSent("SignUp");
    // Nine minutes fall short of the ten announced, so nothing may be sent yet. The wait of up to
    // 90 seconds below runs past the tenth minute, when the game has to ask by itself.
    game.Wait(9 * 60);
    EXPECT_EQ(game.wire().CountSent("SignUp"), asked) << "asked again while refused";
    ASSERT_TRUE(game.WaitFor([&] { return !game.PlayerId().empty(); }, 90));
    game.Wait(1);
    EXPECT_FALSE(game.Sees("DialogSignUpRefused"));
    EXPECT_EQ(game.Player().name, "Sara");
}

TEST(NewDevice, RestoresTheAccountOfItsAddress) {
    Harness game({.account = Account::New, .accountEmail = kTypedAddress});
    const std::string id = CreateOwnerOfAddress(game);
    game.Launch();
    game.Until("DialogRestoreAccount");
    // Going back must not dismiss the choice: the dialog still shows the name and its button still
    // works.
    game.Back();
    game.Wait(0.5f);
    EXPECT_TRUE(game.Reads("Sara"));
    game.Tap("btnOK");
    game.Until("mainMenuScene");
    EXPECT_EQ(game.PlayerId(), id);
    EXPECT_EQ(StoredAddress(), kAddress);
}

TEST(NewDevice, MayDeclineThatAccountAndStartAfresh) {
    Harness game({.account = Account::New, .accountEmail = kTypedAddress});
    CreateOwnerOfAddress(game);
    game.Launch();
    game.Until("DialogRestoreAccount");
    game.Tap("btnDecline");
    game.Until("battleScene");
    // Declining leaves no trace of the account: no player id, no stored address, and the device
    // signed out.
    EXPECT_EQ(game.PlayerId(), "");
    EXPECT_EQ(StoredAddress(), "");
    EXPECT_FALSE(platform::Device().account.IsAuthenticated());
}

TEST(GamesAccount, IsBoundToThePlayerInTheMenu) {
    Harness game({.accountEmail = kTypedAddress});
    game.SignIn();
    // Empty until the callback runs, which tells "never called" apart from a reported false.
    std::optional<bool> bound;
    GooglePlayManager::instance->ChangeState = Callback<bool>::Unowned([&](bool state) { bound = state; });
    GooglePlayManager::instance->SignIn();
    game.Wait(2);
    EXPECT_EQ(bound, true);
    EXPECT_EQ(game.Player().email, kAddress);
    EXPECT_EQ(game.wire().CountSent("SetGmail"), 1);

    GooglePlayManager::instance->SignOut();
    // Checked without a wait, so signing out has to report at once.
    EXPECT_EQ(bound, false);
    EXPECT_EQ(StoredAddress(), "");
}

TEST(GamesAccount, OfAnotherPlayerCanBeDeclinedAndThenSwitchedTo) {
    Harness game({.accountEmail = kTypedAddress});
    const std::string owner = CreateOwnerOfAddress(game);
    game.SignIn();
    GooglePlayManager::instance->SignIn();
    game.Tap("btnDecline");
    game.UntilGone("DialogRestoreAccount");
    EXPECT_EQ(StoredAddress(), "");

    // Declining is not final: signing in again brings the same dialog back.
    GooglePlayManager::instance->SignIn();
    game.Tap("DialogRestoreAccount/btnOK");
    // Switching passes through sign-in again, so the menu that follows belongs to the other
    // player.
    game.Until("SignUp");
    game.Until("mainMenuScene");
    EXPECT_EQ(game.PlayerId(), owner);
    EXPECT_EQ(SharedInfo::playerInfo.Name, "Sara");
}

}  // namespace
