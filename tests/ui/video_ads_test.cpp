/*
 * Drives the rewarded video manager and a second ad network against a fake device, and compares
 * the results or log lines they give with the exact list expected. A VideoScreen binds itself to
 * the current manager and records what it hears. Results sent before a screen exists are not in
 * its list, so the point at which a test creates one matters.
 */
#include <gmock/gmock.h>

#include "tests/support/frames.h"
#include "tests/support/temp_device.h"
#include "ui/ads/second_ad_network.h"
#include "ui/ads/video_ad_manager.h"

namespace {

using Placement = VideoAdManager::VideoAdPlacement;
using Result = VideoAdManager::VideoRequestResult;
using testing::ElementsAre;
using testing::Pair;

// A little longer than the video, so that its result has arrived when the wait ends.
constexpr float kWholeVideo = platform::RewardedVideo::kSeconds + 0.1f;

struct VideoScreen : Tracked {
    // Binds to whatever instance is current, so a manager must exist before a screen is made.
    VideoScreen() { VideoAdManager::instance->callback.Bind(this, &VideoScreen::Hear); }

    void Hear(Result result, Placement place, const std::string&, const std::string&) {
        results.emplace_back(result, place);
    }

    std::vector<std::pair<Result, Placement>> results;
};

struct VideoAds : testing::Test {
    static VideoAdManager& Create() {
        return Instantiate<VideoAdManager>([](Object& root) { root.Add<VideoAdManager>(); });
    }

    TempDevice device;
    VideoAdManager& manager = Create();
};

TEST_F(VideoAds, NothingPlaysBeforeInitialWhichLoadsBothPlacements) {
    const VideoScreen screen;
    manager.PlayVideo(Placement::Shop);
    RunSeconds(kWholeVideo);
    manager.Initial();
    RunFrames();
    // Exactly two results: the PlayVideo before Initial brought none, even after the length of a
    // whole video.
    EXPECT_THAT(screen.results,
                ElementsAre(Pair(Result::Loaded, Placement::Shop), Pair(Result::Loaded, Placement::Menu)));
}

TEST_F(VideoAds, TheLatestScreenHearsOfARewardOrOfADismissalAsAnError) {
    manager.Initial();
    Create();
    RunFrames();
    // Created after the frames in which the placements load, so neither list begins with Loaded
    // results. The second binding takes the callback over from the first.
    const VideoScreen earlier, latest;

    VideoAdManager::instance->PlayVideo(Placement::Menu);
    RunSeconds(kWholeVideo);
    VideoAdManager::instance->PlayVideo(Placement::Shop);
    RunSeconds(1);
    platform::Device().video.Dismiss();
    // Waits past the video's full length to show that no Completed follows the dismissal.
    RunSeconds(kWholeVideo);

    EXPECT_THAT(earlier.results, ElementsAre());
    EXPECT_THAT(latest.results,
                ElementsAre(Pair(Result::Completed, Placement::Menu), Pair(Result::Error, Placement::Shop)));
}

}  // namespace

TEST_F(VideoAds, TheSecondNetworkKeepsTheReadyAdsTokenAndLogsHowShowingEnded) {
    auto& network = World::Scene().AddChild().Add<SecondAdNetwork>();
    network.SecondAd_UNIT_CODE = "C0DE";
    std::vector<std::string> lines;
    const Log::Listener log([&](Log::Level, const std::string& line) { lines.push_back(line); });

    network.LoadAd();
    // Plays the part of the platform reporting a ready ad.
    platform::Device().unitAds.loadReady("ticket");
    network.ShowAd();

    EXPECT_FALSE(platform::Device().unitAds.testMode);
    // The token is still held although showing ended without an ad.
    EXPECT_EQ(network.SecondAd__token, "ticket");
    EXPECT_THAT(lines, ElementsAre("Ad Result : No ad is loaded for unit C0DE"));
}
