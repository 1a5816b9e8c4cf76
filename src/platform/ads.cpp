/*
 * Plays pretend videos on a clock that the caller drives. Build, Play and End only queue events in
 * pending_, and Advance first moves the countdown and then delivers them, so a video that runs out
 * is reported in the same call. UnitAds has no queue and calls its listeners at once.
 */
#include "platform/ads.h"

namespace platform {

RewardedVideo::Id RewardedVideo::Build(VideoSetup setup) {
    // The id is the index in videos_, from which nothing is removed, so it stays valid.
    const Id video = videos_.size();
    pending_.emplace_back(video, setup.placementId.empty() ? VideoEvent::Error : VideoEvent::Ready);
    videos_.push_back(std::move(setup));
    return video;
}

void RewardedVideo::Play(Id video) {
    if (videos_.at(video).placementId.empty()) {
        pending_.emplace_back(video, VideoEvent::Error);
    } else if (playing_) {
        pending_.emplace_back(video, VideoEvent::Cancelled);
    } else {
        playing_ = video;
        secondsLeft_ = kSeconds;
    }
}

void RewardedVideo::Dismiss() {
    if (playing_) End(VideoEvent::Dismissed);
}

void RewardedVideo::Advance(float seconds) {
    if (playing_) {
        // With steps of 2 seconds, 5 become 3, 1 and -1, and the third call completes the video.
        secondsLeft_ -= seconds;
        if (secondsLeft_ <= 0) End(VideoEvent::Completed);
    }
    // The queue is emptied before the loop, so what a listener causes by calling Build or Play
    // waits for the next Advance.
    for (const auto& [video, event] : std::exchange(pending_, {})) {
        // A copy, because the listener may build another video.
        if (const auto listener = videos_[video].listener) listener(event);
    }
}

void RewardedVideo::End(VideoEvent event) {
    pending_.emplace_back(*playing_, event);
    playing_.reset();
    secondsLeft_ = 0;
}

void UnitAds::LoadAd(const std::string& unitCode) const {
    if (loadError) loadError(token_.empty() ? "Not initialised" : "No ad for unit " + unitCode);
}

void UnitAds::ShowAd(const std::string& unitCode) const {
    if (adResult) adResult("No ad is loaded for unit " + unitCode);
}

}  // namespace platform
