/*
 * Builds one rewarded video per placement and translates the service's events into the manager's
 * results. `Initial` must run before `PlayVideo`, since it fills in the video ids. Each event then
 * goes through `Report`, which looks up its meaning and calls `callback`.
 */
#include "ui/ads/video_network.h"

#include <algorithm>
#include <array>

#include "platform/services.h"

namespace {

using Placement = VideoAdManager::VideoAdPlacement;
using Result = VideoAdManager::VideoRequestResult;
using platform::VideoEvent;

struct Meaning {
    VideoEvent event;
    const char* name;
    Result result;
};

// `Report` dereferences its search result without testing for the end, so every event that the
// service sends needs a row here.
constexpr std::array kMeanings{
    Meaning{VideoEvent::Completed, "completed", Result::Completed},
    Meaning{VideoEvent::Error, "failed", Result::Error},
    Meaning{VideoEvent::Ready, "ready", Result::Loaded},
    Meaning{VideoEvent::Dismissed, "dismissed", Result::Error},  // so that the screen says there is no reward
    Meaning{VideoEvent::Cancelled, "cancelled", Result::Canceled},
};

}  // namespace

void AdSubSystem_VideoNetwork::Initial() {
    // The manager compares this name right after `Initial` to decide whether to bind its callback.
    systemName = kName;
    videoPlaceShop = BuildVideo(shopPlaceId, Placement::Shop);
    videoPlaceMenu = BuildVideo(menuPlaceId, Placement::Menu);
}

void AdSubSystem_VideoNetwork::PlayVideo(Placement place) {
    // Until `Initial` has built the videos both ids are empty, and the request does nothing.
    if (place == Placement::Shop && videoPlaceShop) platform::Device().video.Play(*videoPlaceShop);
    if (place == Placement::Menu && videoPlaceMenu) platform::Device().video.Play(*videoPlaceMenu);
}

platform::RewardedVideo::Id AdSubSystem_VideoNetwork::BuildVideo(const std::string& placeId, Placement place) {
    // The listener captures the placement, because the event itself does not say which video it
    // belongs to.
    const Callback<VideoEvent> listener(this, [this, place](VideoEvent event) { Report(event, place); });
    return platform::Device().video.Build(
        {.placementId = placeId, .confirmTitle = "Title", .confirmDescription = "description", .listener = listener});
}

void AdSubSystem_VideoNetwork::Report(VideoEvent event, Placement place) const {
    const Meaning& meaning = *std::ranges::find(kMeanings, event, &Meaning::event);
    Log::Info("Video {}", meaning.name);
    // An event that arrives before the manager has bound its callback ends here.
    if (!callback) return Log::Info("Nobody waits for the video's result");
    callback(meaning.result, place, systemName, "");
}
