#pragma once

#include <optional>
#include <string>

#include "platform/ads.h"
#include "ui/ads/ad_sub_system.h"

// Keeps one video of the device's rewarded-video service ready for each placement, and turns its events into results.
class AdSubSystem_VideoNetwork final : public AdSubSystem {
public:
    static constexpr const char* kName = "LOCALVIDEO";

    std::string shopPlaceId = "1288";
    std::string menuPlaceId = "1289";
    VideoAdManager::ResultCallback callback;

    void Initial() override;
    void PlayVideo(VideoAdManager::VideoAdPlacement place) override;

private:
    platform::RewardedVideo::Id BuildVideo(const std::string& placeId, VideoAdManager::VideoAdPlacement place);
    void Report(platform::VideoEvent event, VideoAdManager::VideoAdPlacement place) const;

    std::optional<platform::RewardedVideo::Id> videoPlaceShop;
    std::optional<platform::RewardedVideo::Id> videoPlaceMenu;
};
