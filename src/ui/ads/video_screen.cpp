/*
 * Polls the device's video each frame, so the screen opens and closes with playback and needs no
 * events of its own.
 */
#include "ui/ads/video_screen.h"

#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "platform/services.h"

void VideoScreen::Setup() {
    btnDismiss->onClick.Add(this, [] { platform::Device().video.Dismiss(); });
}

void VideoScreen::LateFrameStep() {
    const platform::RewardedVideo& video = platform::Device().video;
    screen->SetActive(video.IsPlaying());
    if (!video.IsPlaying()) return;
    // Rounded up, so 0.2 seconds left still reads 1.
    txtSeconds->text = std::to_string(CeilToInt(video.SecondsLeft()));
    progress->fillAmount = 1 - video.SecondsLeft() / platform::RewardedVideo::kSeconds;
}
