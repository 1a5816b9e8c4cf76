/*
 * Builds the video manager and its screen on one root. The manager and `VideoScreen` sit on the
 * root, not on the hidden screen, so `VideoScreen` stays active and can show the screen when a
 * video starts. The builder then hands it the parts it updates.
 */
#include "ui/ads/video_layout.h"

#include "msg/dialogs.h"
#include "ui/ads/video_ad_manager.h"
#include "ui/ads/video_screen.h"
#include "ui/kit/kit.h"
#include "ui/pictures.h"

namespace {

void AddDancingChests(Object& screen) {
    constexpr ChestType kChests[] = {ChestType::WarPack, ChestType::RoyalPack, ChestType::LogisticsPack};
    kit::Rays(screen, {0, 20, 700, 700});
    float fromMiddle = -1;
    for (const ChestType chest : kChests) {
        // `fromMiddle` runs through -1, 0 and 1, giving sizes 220, 320 and 220 at x -320, 0 and
        // 320, so the middle chest is the largest.
        const float size = 320 - 100 * std::abs(fromMiddle);
        Object& picture = kit::Picture(screen, ChestPicture(chest), {fromMiddle * 320, 10, size, size}).object();
        // The last argument is 0.6, 0.7 or 0.8 from left to right, so the chests do not bob in
        // step.
        kit::Animate(picture, kit::Bob(picture, {0, 36}, 0.7f + 0.1f * fromMiddle));
        kit::Animate(picture, kit::Sway(picture, 5, 1.4f));
        ++fromMiddle;
    }
}

}  // namespace

void BuildVideoAds(Object& root) {
    root.name = "VideoAdManager";
    root.Add<VideoAdManager>();
    auto& video = root.Add<VideoScreen>();
    Object& screen = kit::Screen(root, "Video", layer::Video).Hidden();
    kit::Backdrop(screen).takesTaps = true;
    AddDancingChests(screen);
    kit::Ribbon(screen, Tone::Danger, {0, 270, 820, 96}, msg::VideoSlogan);
    kit::Title(screen, {0, -250, 900, 44}, msg::VideoRewardHint);

    video.screen = screen;
    video.progress = kit::Bar(screen, Tone::Gold, {0, -306, 640, 32}).fill;
    video.txtSeconds = kit::Badge(screen, Tone::Primary, {60, -60, 72, 72, Anchor::TopLeft}).text;
    video.btnDismiss = kit::CloseButton(screen, {-60, -60, 64, 64, Anchor::TopRight});
}
