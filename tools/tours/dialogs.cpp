/*
 * Fills a player's inbox and then pictures the menus, settings, notices and an advertisement one
 * after another. The inbox is written before the sign-in, so the messages are there when the game
 * loads. The first half goes through the buttons as a player would; the rest is opened from code.
 */
#include "engine/core/time.h"
#include "server/players/player.h"
#include "tools/tours/tour.h"
#include "ui/ads/video_ad_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/notices/dialog_whats_new.h"

namespace {

// The number field is read by kind: it picks a text for the first entry, a version for the notes
// and an amount for the gem gift. The clan message carries its own text and sender instead.
void FillInbox(server::Player& player) {
    using Kind = server::InboxEntry::Kind;
    const DateTime date = Time::Wall();
    player.inbox = {
        {.kind = Kind::NumberedText, .number = 1, .date = date},
        {.kind = Kind::VersionNotes, .number = 2011, .date = date},
        {.kind = Kind::ClanMessage, .text = "امشب ساعت 9 نبرد دوستانه داریم!", .senderName = "Arash", .date = date},
        {.kind = Kind::GemGift, .number = 40, .date = date}};
}

void Walk(Tourist& game) {
    game.EditPlayer(FillInbox);
    game.SignIn();
    game.Tap("btnMenu");
    game.Shot("sub-menu");
    game.Tap("DialogBoxSubMenu/btnMessages");
    game.Shot("inbox");
    game.Tap("tabClan");
    game.Shot("inbox-clan");
    game.Tap("btnClose");

    game.Tap("btnMenu");
    game.Tap("btnSettings");
    game.Shot("settings");
    game.Tap("btnLanguage");
    game.Shot("language");
    // This brings up a question that is never answered. The next dialog closes it, so the tour
    // goes on in the language it began with.
    game.Tap("btnEN");
    game.Shot("yes-no");

    ShowDialog("DialogContactUs", {.closeAllBefore = true});
    game.Shot("contact");
    ShowDialog("DialogRateCafeBazaar", {.closeAllBefore = true});
    game.Shot("rating");
    ShowDialog("DialogHasNotPremium", {.closeAllBefore = true});
    game.Shot("no-premium");
    // Open is given a version and no closeAllBefore option, so the notice before it is closed here
    // to keep it out of the picture.
    DialogManager::instance->CloseLastDialog();
    DialogUpdateFeatures::Open(2011);
    game.Shot("whats-new");

    // The manager has to be set up before it is asked to play.
    VideoAdManager::instance->Initial();
    VideoAdManager::instance->PlayVideo(VideoAdManager::VideoAdPlacement::Menu);
    game.Shot("video", 2);
}

const Tour tour("dialogs", Walk);

}  // namespace
