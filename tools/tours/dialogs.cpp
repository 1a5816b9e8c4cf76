#include "tools/tours/tour.h"
#include "ui/ads/video_ad_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/notices/dialog_whats_new.h"

namespace {

void Walk(Tourist& game) {
    game.SignIn();
    ShowDialog("DialogBoxSubMenu", {.defaultPosition = Vec2{1310, 720}, .hideDarkPanel = true});
    game.Shot("sub-menu");
    game.Tap("btnSettings");
    game.Shot("settings");
    game.Tap("btnLanguage");
    game.Shot("language");
    game.Tap("btnEN");
    game.Shot("yes-no");

    ShowDialog("DialogContactUs", {.closeAllBefore = true});
    game.Shot("contact");
    ShowDialog("DialogRateCafeBazaar", {.closeAllBefore = true});
    game.Shot("rating");
    DialogManager::instance->CloseLastDialog();
    DialogUpdateFeatures::Open(2011);
    game.Shot("whats-new");

    VideoAdManager::instance->Initial();
    VideoAdManager::instance->PlayVideo(VideoAdManager::VideoAdPlacement::Menu);
    game.Shot("video", 2);
}

const Tour tour("dialogs", Walk);

}  // namespace
