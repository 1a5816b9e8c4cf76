/*
 * Plays the friend invitation feature through the game's own widgets with a Harness, then compares
 * what the game holds with the server behind it. The helpers write accounts, experience and
 * referral rows in server transactions, and the tests do that before they open the friends panel.
 * Some tests hold back the server's answers while they tap, to see that repeated requests pay once
 * and late answers still count. One test pushes its own friend list over the wire, and the last
 * one checks the bar's arithmetic without a game.
 */
#include <gmock/gmock.h>

#include "core/scene_names.h"
#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "msg/referral.h"
#include "platform/services.h"
#include "progression/referral/dialog_invite_code.h"
#include "progression/referral/invite_code_form.h"
#include "progression/referral/referral_panel.h"
#include "progression/referral/referral_rules.h"
#include "server/core/world.h"
#include "server/game_server.h"
#include "server/ready_accounts.h"
#include "social/profile/dialog_profile.h"
#include "tests/support/clan_steps.h"
#include "tests/support/wallet.h"
#include "tools/harness/shop.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/text/text.h"

namespace {

// Signs in by itself, so a test that calls it a second time has to quit the game in between.
void OpenFriends(Harness& game) {
    game.SignIn();
    game.Wait(3);
    game.Tap("btnReferralFriends");
}

// The field is emptied first because a refused code stays in it, and typing would then add to the
// old text. The button is a parameter since the panel and the dialog share the field's name but
// not the button's.
void SendCode(Harness& game, const std::string& code, const char* button) {
    game.Tap("inputCode");
    ClearField("inputCode");
    game.Type(code);
    game.Tap(button);
}

// Sets the experience at which the level begins, so the player stands at the very start of it.
void RaiseToLevel(Harness& game, const std::string& id, int level) {
    game.server().Transact([&](server::World& world) { world.players.Get(id).xp = world.tables.Level(level).firstXp; });
}

// The row names the friend, then the signed-in player as the inviter, then the level up to which
// gifts were opened. With level 2 and 0 claimed a gift is waiting; with 8 and 8 nothing is left to
// open.
void AddFriend(Harness& game, int level, int claimedLevel) {
    const std::string id = server::CreateBeginner(game.server());
    RaiseToLevel(game, id, level);
    game.server().Transact([&](server::World& world) {
        world.db.Run("INSERT INTO referrals VALUES (?, ?, ?)", {id, game.PlayerId(), claimedLevel});
    });
}

TEST(Referral, ACodeLeadsTheInviterThroughEveryGiftToTheTank) {
    Harness game({.account = Account::Beginner});
    const std::string guest = game.PlayerId();
    const std::string inviter = server::CreateBeginner(game.server(), "Inviter");
    const std::string code = game.server().PlayerState(inviter).displayId;
    const int guestGems = game.Player().gems;

    OpenFriends(game);
    // A blank code must be stopped in the game, before any request goes out.
    SendCode(game, "  ", "btnSendCode");
    EXPECT_EQ(game.wire().CountSent("SetReferId"), 0);
    SendCode(game, "NOBODY", "btnSendCode");
    EXPECT_TRUE(game.WaitFor([&] { return game.Reads(Text(msg::InviteCodeInvalid)); }));
    // Holding the answers keeps the entry on screen, so that the second tap sends the same code
    // again while the first is still pending.
    game.wire().holdAnswers = true;
    SendCode(game, code, "btnSendCode");
    game.Wait(1.1f);
    game.Tap("btnSendCode");
    game.wire().holdAnswers = false;
    game.UntilGone("codeEntry");
    game.Wait(1.5f);
    // One request for NOBODY and two for the real code make three, yet the reward of 50 gems is
    // paid a single time.
    EXPECT_EQ(game.wire().CountSent("SetReferId"), 3);
    EXPECT_EQ(game.Player().gems, guestGems + 50);
    ExpectTheServersWallet(game);

    // The guest reaches level 8, and then the device's stored id is switched to the inviter, so
    // the next sign-in plays the other side of the invitation. The switch comes before AddFriend,
    // which links its friends to the current player.
    RaiseToLevel(game, guest, 8);
    platform::Device().settings.SetString(PlayerPrefKeys::PlayerId, inviter);
    game.Quit();
    for (int i = 0; i < 4; ++i) AddFriend(game, 8, 8);
    const int gems = game.Player().gems;
    OpenFriends(game);
    for (int gift = 0; gift < 7; ++gift) {
        SCOPED_TRACE(gift);
        EXPECT_FALSE(game.Sees("btnClaimTank"));
        // Both taps go out before either answer arrives, so the server sees two requests for one
        // gift.
        game.wire().holdAnswers = true;
        game.Tap("btnGift");
        game.Tap("btnGift");
        game.wire().holdAnswers = false;
        game.Wait(1.5f);
        if (game.Sees("ChestDisplayer")) TapThroughReveal(game);
        ExpectTheServersWallet(game);
    }
    // The three gem gifts add up to 135. A repeat that paid again would show here.
    EXPECT_EQ(game.Player().gems, gems + 15 + 40 + 80);
    for (const auto& [id, ammo] : game.Player().ammo) {
        // Asserted first because the next line dereferences the pointer.
        ASSERT_TRUE(SharedInfo::playerInfo.FindAmmo(id));
        EXPECT_EQ(SharedInfo::playerInfo.FindAmmo(id)->ResourceCount, ammo.cards);
    }
    // Seven gifts with two requests each make 14, so this extra tap must send nothing.
    game.Tap("btnGift");
    EXPECT_EQ(game.wire().CountSent("OpenRefferalFriendGift"), 14);

    game.Tap("btnClaimTank");
    game.Until(SceneName::Garage);
    EXPECT_TRUE(game.WaitFor([] { return SharedInfo::playerInfo.FindTank(10) != nullptr; }));
}

TEST(Referral, AGiftAnsweredAfterTheDialogClosedIsStillBooked) {
    Harness game;
    AddFriend(game, 2, 0);
    OpenFriends(game);
    // Taken while the menu is up and held as a Ref, so it can still be read after the dialog has
    // gone.
    const Ref<Object> badge = UIController::instance->ReferralFriendNotification.root;
    ASSERT_TRUE(badge->IsActive());
    game.wire().holdAnswers = true;
    game.Tap("btnGift");
    // The dialog closes between the request and its answer. The wallet and the badge must be
    // updated without it.
    game.Back();
    game.Wait(1);
    game.wire().holdAnswers = false;
    ExpectTheServersWallet(game);
    EXPECT_FALSE(badge->IsActive());
}

TEST(Referral, TheInvitationCarriesTheCodeAndAPicture) {
    Harness game;
    OpenFriends(game);
    game.Tap("btnShareInvite");
    game.Wait(0.2f);
    // at(0) throws if nothing was shared, and file_size below throws if the picture was never
    // written.
    const platform::SharedItem& item = platform::Device().share.Sent().at(0);
    EXPECT_THAT(item.text, testing::HasSubstr(game.Player().displayId));
    EXPECT_EQ(item.file.filename(), "shared img.png");
    EXPECT_GT(std::filesystem::file_size(item.file), 0u);
}

TEST(Referral, TheCodeDialogIgnoresTheBackKeyAndClosesWithTheReward) {
    Harness game({.account = Account::Beginner});
    const std::string code = game.server().PlayerState(server::CreateBeginner(game.server())).displayId;
    game.SignIn();
    game.Wait(3);
    const UIController& menu = *UIController::instance;
    ShowDialog<DialogInvitionCode>("DialogInvitionCode").Initial(menu.gemGift, menu.metalGift);
    // Emptied here so that the value() at the end, which throws on an empty optional, proves that
    // the cache was filled after the dialog opened.
    SharedInfo::cache.referralFriendsData.reset();
    game.Wait(0.5f);
    // If the back key closed the dialog, SendCode would find no field to type in.
    game.Back();
    SendCode(game, code, "btnOK");
    game.UntilGone("DialogInvitionCode", 2);
    EXPECT_TRUE(SharedInfo::cache.referralFriendsData.value().invitionCodeEntered);
    ExpectTheServersWallet(game, 0);
}

TEST(Referral, FriendsWhoseGiftsAreAllOpenedMakeRoom) {
    Harness game;
    game.SignIn();
    game.Wait(1);
    // The panel's own requests go unanswered, and it reads the friends given here.
    game.wire().lose = [](const WireMessage& message) { return message.name == "GetReferralFriends"; };
    // A friend whose gifts are all opened loses the row and frees a place among ten: 12 friends
    // with 3 finished leave 9 rows and 1 invitation.
    const struct {
        int friends, allOpened, rows;
        std::string invitations;
    } cases[] = {
        {0, 0, 0, Text(msg::InvitesLeft, 10)},
        {12, 3, 9, Text(msg::InvitesLeft, 1)},
        {10, 0, 10, Text(msg::NoInvitesLeft)},
    };
    for (const auto& [friends, allOpened, rows, invitations] : cases) {
        SCOPED_TRACE(friends);
        Json listed = Json::Object();
        for (int i = 0; i < friends; ++i) {
            listed.Set("D" + std::to_string(i),
                       {{"Name", "Friend"}, {"XPLevel", 3}, {"ClaimedStep", i < allOpened ? 8 : 2}});
        }
        // Otherwise the panel could show the friends of the previous case.
        SharedInfo::cache.referralFriendsData.reset();
        game.Tap("btnReferralFriends");
        game.Wait(0.5f);
        game.wire().Push("getReferralFriendsComplete", {{"Friends", listed}, {"IsInvited", true}});
        game.Wait(0.5f);

        // Looked up anew in each pass, because the dialog that owns the panel is closed at the end
        // of it.
        const ReferralFriendsPanel& panel = *DialogProfile::instance->friendsPanel;
        EXPECT_EQ(std::ranges::count(panel.scrollRect->content->children(), std::string("friend"), &Object::name),
                  rows);
        EXPECT_EQ(panel.txtInviteDesc->text, invitations);
        EXPECT_EQ(game.Sees("noFriends"), friends == 0);
        EXPECT_FALSE(game.Sees("codeEntry"));
        game.Back();
        game.UntilGone("DialogProfile");
    }
}

TEST(Referral, TheFoldingCodeEntryMovesTheRowsUpAndLeavesTheListAsLongAsItWas) {
    Harness game({.account = Account::Beginner});
    const std::string code = game.server().PlayerState(server::CreateBeginner(game.server())).displayId;
    for (int i = 0; i < 6; ++i) AddFriend(game, 2, 0);
    OpenFriends(game);
    const ReferralFriendsPanel& panel = *DialogProfile::instance->friendsPanel;
    const Object& content = *panel.scrollRect->content;
    // The row is found before the entry folds and read again afterwards, so the test relies on the
    // same object staying in the list.
    const Object& firstRow = *content.Find("friend");
    const float entry = panel.form->object().Size().y;
    const float length = content.Size().y;
    const float firstRowY = firstRow.anchoredPosition.y;
    ASSERT_EQ(length, entry + 6 * firstRow.Size().y + 30);
    // The list has to be longer than its view for this case to mean anything.
    ASSERT_GT(length, panel.scrollRect->object().Size().y);

    SendCode(game, code, "btnSendCode");
    game.UntilGone("codeEntry");
    game.Wait(1);
    EXPECT_EQ(firstRow.anchoredPosition.y, firstRowY + entry);
    EXPECT_EQ(content.Size().y, length);
}

TEST(Referral, TheBarRunsEvenlyFromGiftToGift) {
    BuildingLevels levels;
    levels.Exp.clear();
    for (int level = 1; level <= 4; ++level) {
        C_Level& row = levels.Exp.emplace_back();
        row.Level = level;
        // The levels begin at 0, 100, 200 and 300 experience.
        row.LMinValue = 100 * (level - 1);
    }
    const std::vector<ReferralFriendGift> gifts{{.XPLevel = 2}, {.XPLevel = 4}, {.XPLevel = 6}};
    const auto fill = [&](int xp, int level) { return GiftProgress(gifts, levels, {.xp = xp, .xpLevel = level}); };
    EXPECT_EQ(fill(50, 1), 0) << "below the first gift";
    // 150 is half way from level 2 at 100 to level 3 at 200. Three gifts leave two stretches
    // between them, and half of the first is 0.25.
    EXPECT_EQ(fill(150, 2), 0.25f);
    EXPECT_EQ(fill(350, 4), 0.5f) << "the table has no next level";
    EXPECT_EQ(fill(900, 6), 1);
    EXPECT_EQ(GiftProgress({}, levels, {.xp = 150, .xpLevel = 2}), 0);
}

}  // namespace
