/*
 * Plays through the boxes of the main menu by tapping named controls in a harness game, then
 * compares what the client holds with what its server holds. Tests that need a certain inbox edit
 * the stored player before SignIn, so that signing in brings the change along. Since claims are
 * answered over the wire, gem counts are compared only after a wait.
 */
#include <gmock/gmock.h>

#include "core/state/player_record.h"
#include "core/state/shared_info.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "menu/main/menu_controller.h"
#include "platform/services.h"
#include "server/players/player.h"
#include "tools/harness/harness.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/inbox/dialog_inbox.h"
#include "ui/inbox/last_seen.h"
#include "ui/notices/dialog_whats_new.h"
#include "ui/notices/message_box.h"
#include "ui/notices/notices_layout.h"

using testing::ElementsAre;

namespace {

using namespace std::chrono_literals;
using Kind = server::InboxEntry::Kind;

// GoogleTest makes a new fixture for each test, so each one gets its own game, with a beginner's
// account in English. Tracked lets the fixture stand as the owner of the callbacks it hands to a
// message box.
class MenuBoxTest : public testing::Test, public Tracked {
protected:
    // The entry is the name of a button inside the submenu. The wait at the end gives its dialog
    // time to open before the caller taps anything in it.
    void Open(const char* entry) {
        game.Tap("btnMenu");
        game.Tap(std::string("DialogBoxSubMenu/") + entry);
        game.Wait(0.4f);
    }

    // This is the client's own count. Comparing it with game.Player().gems shows whether client
    // and server agree.
    static int Gems() { return SharedInfo::resources.Gem.Get(); }

    Harness game{{.account = Account::Beginner, .game = {.language = Languages::English}}};
};

TEST_F(MenuBoxTest, SwitchesSurviveLeavingForTheCreditsAndARestart) {
    game.SignIn();
    Open("btnSettings");
    game.Tap("tglMusic");
    game.Tap("tglVibration");
    // The settings are left through the credits and not with Back, so storing the switches can't
    // depend on the dialog being closed that way.
    game.Tap("btnAbout");
    game.Until("AboutScene");
    game.Quit();

    game.SignIn();
    EXPECT_FALSE(SharedInfo::settings.PlayMusic);
    EXPECT_FALSE(SharedInfo::settings.ActiveVibration);
    // The switch that wasn't touched shows that the two above are off because of the taps.
    EXPECT_TRUE(SharedInfo::settings.PlaySFX);
}

TEST_F(MenuBoxTest, AChangeOfLanguageSignsInAnewWithTheLayoutMirrored) {
    game.SignIn();
    Open("btnSettings");
    EXPECT_LT(game.Reach("tglMusic").x, game.Reach("btnLanguage").x);
    game.Tap("btnLanguage");
    game.Tap("btnFA");
    // Declining must leave the language list usable, since the same button is tapped again right
    // after.
    game.Tap("btnNo");
    game.Tap("btnFA");
    game.Tap("btnYes");
    game.Until("SignUp");
    game.Until("mainMenuScene");

    Open("btnSettings");
    EXPECT_TRUE(game.Reads("تنظیمات"));
    EXPECT_GT(game.Reach("tglMusic").x, game.Reach("btnLanguage").x);
}

TEST_F(MenuBoxTest, TheFollowGiftIsPaidOnceEvenIfTheDialogClosesAtOnce) {
    game.SignIn();
    const int before = Gems();
    Open("btnAbout");
    // Held answers keep the gift on its way while the dialog is open. They are released just
    // before Back, so the payment has to arrive without the dialog that asked for it.
    game.wire().holdAnswers = true;
    game.Tap("btnInstagram");
    game.Wait(2.5f);
    game.wire().holdAnswers = false;
    game.Back();
    game.Wait(2);
    EXPECT_EQ(Gems(), before + SharedInfo::cache.gameConfigs.InstagramGiftGem);
    EXPECT_EQ(Gems(), game.Player().gems);
    EXPECT_THAT(platform::Device().links.Opened(), ElementsAre(SharedInfo::settings.InstagramAddress));
}

TEST_F(MenuBoxTest, GiftsClaimedInQuickSuccessionAreTheRightOnesAndAllArrive) {
    game.EditPlayer([](server::Player& player) {
        player.inbox = {{.kind = Kind::GemGift, .number = 1},
                        {.kind = Kind::GemGift, .number = 20},
                        {.kind = Kind::ClanMessage, .text = "<b>hi", .senderName = "Chief"},
                        {.kind = Kind::GemGift, .number = 300}};
    });
    game.SignIn();
    const int before = Gems();
    Open("btnMessages");
    // Gift rows run from the last entry to the first: #0 holds 300, #1 holds 20 and #2 holds 1.
    // Claiming #1 and #0 without a wait must add 20 + 300 = 320, and the gift of 1 keeps its
    // button.
    game.Tap("message#1/btnClaim");
    game.Tap("message#0/btnClaim");
    EXPECT_TRUE(game.Sees("btnClaim"));
    game.Tap("tabClan");
    // A player's text is shown as typed, so the unclosed tag must appear as characters and not act
    // as markup.
    EXPECT_TRUE(game.Reads("<b>hi"));
    game.Back();
    game.Wait(2);
    EXPECT_EQ(Gems(), before + 320);
    EXPECT_EQ(Gems(), game.Player().gems);
}

TEST_F(MenuBoxTest, AGiftClaimedOfflineGivesNothingAndStays) {
    game.EditPlayer([](server::Player& player) { player.inbox = {{.kind = Kind::GemGift, .number = 50}}; });
    game.SignIn();
    const int before = Gems();
    Open("btnMessages");
    game.StopServer();
    game.Tap("btnClaim");
    // The server is back before the count is checked, so a failed claim that was quietly sent
    // again later would show up as extra gems.
    game.StartServer();
    game.Wait(2);
    EXPECT_EQ(Gems(), before);
    game.Tap("btnClaim");
    game.Wait(2);
    EXPECT_EQ(Gems(), before + 50);
}

TEST_F(MenuBoxTest, VersionNotesOpenFromTheInboxAndHoldTheirReaderForFiveSeconds) {
    game.EditPlayer([](server::Player& player) { player.inbox = {{.kind = Kind::VersionNotes, .number = 20}}; });
    game.SignIn();
    Open("btnMessages");
    game.Tap("btnNotes");
    // This tap and the Back after it come too early and must do nothing. Had either closed the
    // notes, the tap after the five seconds would find no button.
    game.Tap("DialogUpdateFeatures2000/btnOK");
    game.Back();
    game.Wait(5);
    game.Tap("DialogUpdateFeatures2000/btnOK");
    game.Wait(0.5f);
    game.Back();
    game.Wait(0.5f);
    EXPECT_FALSE(IsDialogOpen());
    // There are no notes to show for 2010. The failed call must not leave clicks on the back panel
    // disabled, as nothing would be open to enable them again.
    EXPECT_EQ(DialogUpdateFeatures::Open(2010), nullptr);
    EXPECT_FALSE(DialogManager::instance->disableBackPanelClick);
}

TEST_F(MenuBoxTest, TheInboxCountsWhatCameAfterItWasLastOpened) {
    using Type = C_Inbox::MessageType;
    game.EditPlayer([](server::Player& player) { player.inbox = {}; });
    game.SignIn();
    const auto open = [&] {
        Open("btnMessages");
        // The dialog is fetched anew at each opening, because the pointer belongs to whichever one
        // was on top at that moment.
        return &DialogManager::instance->GetLastDialog()->object().Require<DialogAbout>();
    };
    const DialogAbout* inbox = open();
    EXPECT_FALSE(inbox->messages.badge->IsActive());
    EXPECT_FALSE(inbox->clanMessages.badge->IsActive());
    EXPECT_EQ(inbox->messages.panel->sizeDelta.y, 500);
    EXPECT_EQ(LastMessageSeenDate(), FromLocalCalendar({.year = 1900}));  // so that all that comes later is new
    game.Back();

    // The newest message shows no row, yet sets the date.
    const DateTime read = Time::Wall() - 48h;
    const DateTime newest = Time::Wall() - 1h;
    // The list is set directly on the client, without the server. Both dates are later than the
    // one stored by the first opening, yet the badge counts 1, as only the client-side message has
    // a row.
    UIController::Inbox = {{.Type = Type::ClientSideMessage, .EventDate = read, .Message = "1"},
                           {.Type = Type::ServerSideMessage, .EventDate = newest, .Message = "2"}};
    inbox = open();
    EXPECT_EQ(inbox->messages.txtCount->text, "1");
    EXPECT_EQ(LastMessageSeenDate(), newest);
    game.Back();

    UIController::Inbox.push_back({.Type = Type::UpdateDialog, .EventDate = newest, .Message = "2011"});
    inbox = open();
    EXPECT_FALSE(inbox->messages.badge->IsActive());  // not later than the date seen
    game.Back();
}

TEST_F(MenuBoxTest, TheLastSeenDateIsStoredUnpaddedAndReadWithCare) {
    auto& settings = platform::Device().settings;
    // The 40 units of Duration are a remainder below one second. They are stored behind the comma,
    // and without them the date read back would not equal this one.
    const DateTime date = FromLocalCalendar({2019, 3, 7, 9, 5, 0}) + Duration(40);
    StoreLastMessageSeenDate(date);
    EXPECT_EQ(settings.GetString("LastMessageSeenDate"), "2019-3-7 9:5:0,40");
    EXPECT_EQ(LastMessageSeenDate(), date);
    // A date is read whole or not at all: month 13 is refused and not carried into the next year,
    // and missing seconds are not taken as 0.
    for (const char* damaged : {"", "yesterday", "2019-13-7 9:5:0,40", "2019-3-7 9:5"}) {
        settings.SetString("LastMessageSeenDate", damaged);
        EXPECT_EQ(LastMessageSeenDate(), std::nullopt) << damaged;
    }
}

TEST_F(MenuBoxTest, AMessageBoxGivesOneAnswerAndGoes) {
    game.Stage([](Object& scene) { scene.AddChild().Add<WindowsController>().prefMessageBox = BuildMessageBox; });
    std::string answers;
    // The callbacks append and don't just set a flag, so a second answer would show, as "nono" or
    // "noyes".
    WindowsController::instance->ShowMessagBox("Sure?", "Go", "Stay", {this, [&] { answers += "yes"; }},
                                               {this, [&] { answers += "no"; }});
    game.Tap("btnCancel");
    EXPECT_EQ(answers, "no");
    EXPECT_FALSE(game.Reads("Sure?"));
}

}  // namespace
