/*
 * Passes a play request to the first adapter and relays the adapter's result to the screen through
 * `callback`. `Setup` creates the adapter, and `Initial` prepares it and connects the results.
 */
#include "ui/ads/video_ad_manager.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/sole_instance.h"
#include "platform/services.h"
#include "ui/ads/video_network.h"

// Defined here, where `AdSubSystem` is complete, because the `unique_ptr` elements must be able to
// delete it.
VideoAdManager::VideoAdManager() = default;
VideoAdManager::~VideoAdManager() = default;

void VideoAdManager::Setup() {
    if (!BecomeSoleInstance(*this)) return;
    subSystems.clear();
    subSystems.push_back(std::make_unique<AdSubSystem_VideoNetwork>());
}

void VideoAdManager::FrameStep() {
    // Unscaled time keeps a video running while game time is slowed or stopped.
    if (instance == this) platform::Device().video.Advance(Time::UnscaledDelta());
}

void VideoAdManager::Initial() {
    _initialed = true;
    for (const auto& adapter : subSystems) {
        adapter->Initial();
        // The adapter's `Initial` sets this name, so the test must follow it; a match makes the
        // cast valid.
        if (adapter->systemName == AdSubSystem_VideoNetwork::kName) {
            static_cast<AdSubSystem_VideoNetwork&>(*adapter).callback.Bind(this, &VideoAdManager::subSystemCallback);
        }
    }
}

void VideoAdManager::PlayVideo(VideoAdPlacement place) {
    subSystems.at(0)->PlayVideo(place);
}

void VideoAdManager::subSystemCallback(VideoRequestResult result, VideoAdPlacement place, const std::string& systemName,
                                       const std::string& adId) {
    callback(result, place, systemName, adId);
}
