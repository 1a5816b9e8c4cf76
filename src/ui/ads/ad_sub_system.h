#pragma once

#include <map>
#include <string>

#include "ui/ads/video_ad_manager.h"

// The adapter between the game and one ad network.
class AdSubSystem : public Tracked {
public:
    std::map<VideoAdManager::VideoAdPlacement, std::string> placement;
    Callback<> playCallback;
    std::string systemName;
    VideoAdManager::VideoAdStatus status = VideoAdManager::VideoAdStatus::IsLoading;

    virtual void Initial() {}
    virtual void PlayVideo(VideoAdManager::VideoAdPlacement) {}
};
