#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class VideoEvent { Ready, Completed, Dismissed, Cancelled, Error };

struct VideoSetup {
    std::string placementId;
    std::string confirmTitle;
    std::string confirmDescription;
    std::function<void(VideoEvent)> listener;
};

// The local stand-in for a rewarded-video network: a "video" is a countdown that runs out or is dismissed. Listeners
// hear of events only from inside Advance.
class RewardedVideo {
public:
    using Id = std::size_t;
    static constexpr float kSeconds = 5;

    // Prepares the video of a placement. It reports Ready, or Error when the placement id is empty.
    Id Build(VideoSetup setup);
    // Starts the countdown. While another video plays, the request is reported as Cancelled.
    void Play(Id video);
    // The viewer gives up; there is no reward.
    void Dismiss();
    // Call once a frame.
    void Advance(float seconds);

    bool IsPlaying() const { return playing_.has_value(); }
    float SecondsLeft() const { return secondsLeft_; }

private:
    void End(VideoEvent event);

    std::vector<VideoSetup> videos_;
    std::vector<std::pair<Id, VideoEvent>> pending_;
    std::optional<Id> playing_;
    float secondsLeft_ = 0;
};

// A second ad network, addressed by unit code. A desktop has no ads to fill a unit with, so loading always fails and
// showing reports that nothing was loaded.
class UnitAds {
public:
    using Listener = std::function<void(const std::string&)>;

    void Initialize(std::string token) { token_ = std::move(token); }
    void LoadAd(const std::string& unitCode) const;
    void ShowAd(const std::string& unitCode) const;

    Listener adResult;   // a description of how showing ended
    Listener loadReady;  // the token of the loaded ad
    Listener loadError;  // the reason
    bool testMode = true;

private:
    std::string token_;
};

}  // namespace platform
