/*
 * Tests the device services that record in files and lists what a phone would do: analytics and
 * reminders are written as lines of text, and opened links are remembered. The fixture gives them
 * a temporary folder and a clock that stands still, so whole lines can be compared. The games
 * account and the rewarded video need neither and are tested alone, the video against time that
 * the test advances by hand.
 */
#include "platform/services.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "tools/harness/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using platform::VideoEvent;
using testing::ElementsAre;

constexpr platform::Time kNoon = std::chrono::sys_days(2026y / 3 / 21) + 12h;

struct DeviceServices : testing::Test {
    TempFolder folder;
    // Only the app's page is given, which is why OpenReviewPage has nothing to open and returns
    // false.
    platform::Services device{{.dataFolder = folder.Path(),
                               .now = [] { return kNoon; },
                               .storePages = {.app = "market://details?id=craterline"}}};
};

TEST_F(DeviceServices, AnUnusableDataFolderIsNamedInTheError) {
    // A plain file stands where a parent folder is needed, so the data folder cannot be created.
    WriteFile(folder / "file", "");
    EXPECT_THAT([&] { platform::Services({.dataFolder = folder / "file/data"}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("file/data")));
}

TEST_F(DeviceServices, AnalyticsAndRemindersGoToFiles) {
    device.analytics.DesignEvent("StartBattle:AI");
    device.analytics.ProgressionEvent(platform::ProgressionStatus::Complete, "TutorialStep", 40);
    EXPECT_EQ(
        ReadFile(folder / "analytics.log"),
        "2026-03-21T12:00:00Z design StartBattle:AI\n2026-03-21T12:00:00Z progression complete TutorialStep 40\n");

    const platform::Notification reminder{"Shop", "New\noffers", kNoon + 1h, "icon_0", 0xff0000ff, "main"};
    // The channel "main" is not registered yet; the same reminder is accepted once it is.
    EXPECT_THROW(device.notifications.Schedule(reminder), std::invalid_argument);
    device.notifications.RegisterChannel({.id = "main"});
    device.notifications.Schedule(reminder);
    // Each reminder takes one line with tabs between its fields, so the line break inside the text
    // has to become a space.
    EXPECT_EQ(ReadFile(folder / "notifications.txt"),
              "2026-03-21T13:00:00Z\tmain\ticon_0\t#ff0000ff\tShop\tNew offers\n");
    device.notifications.CancelAll();
    // An optional with an empty text in it would still count as true, so this asks for no file at
    // all.
    EXPECT_FALSE(ReadFile(folder / "notifications.txt"));
}

TEST_F(DeviceServices, ALongSessionKeepsOnlyItsLatestEventsAtHand) {
    constexpr std::size_t kMore = 30;
    // With 30 events more than are kept, numbers 0 to 29 drop out of memory and the oldest one
    // left is number 30. The log on the disk still begins with number 0.
    for (std::size_t shot = 0; shot < platform::Analytics::kKeptEvents + kMore; ++shot)
        device.analytics.DesignEvent(fmt::format("Battle:UseWeapon:{}", shot));
    const auto& events = device.analytics.Events();
    ASSERT_EQ(events.size(), platform::Analytics::kKeptEvents);
    EXPECT_EQ(events.front(), fmt::format("design Battle:UseWeapon:{}", kMore));
    EXPECT_EQ(events.back(), fmt::format("design Battle:UseWeapon:{}", platform::Analytics::kKeptEvents + kMore - 1));
    EXPECT_TRUE(ReadFile(folder / "analytics.log")->starts_with("2026-03-21T12:00:00Z design Battle:UseWeapon:0\n"));
}

TEST_F(DeviceServices, OnlyWebAndStoreAddressesOpen) {
    // These include a scheme with no host and an address with a line break in it, which must fail
    // although they begin like web addresses.
    for (const char* address :
         {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:1", "https://", "http://a\nb"}) {
        EXPECT_FALSE(device.links.Open(address)) << address;
    }
    EXPECT_FALSE(device.links.OpenReviewPage());
    EXPECT_TRUE(device.links.OpenAppPage());
    EXPECT_TRUE(device.links.Open("HTTPS://example.org"));
    // Only what really opened is listed, in order and with the spelling it was given.
    EXPECT_THAT(device.links.Opened(), ElementsAre("market://details?id=craterline", "HTTPS://example.org"));
}

TEST(GamesAccount, GivesItsAddressOnlyWhileSignedIn) {
    // An account without an address cannot sign in.
    EXPECT_FALSE(platform::GamesAccount("").Authenticate());
    platform::GamesAccount account("me@example.org");
    EXPECT_EQ(account.Email(), "");
    EXPECT_TRUE(account.Authenticate());
    EXPECT_EQ(account.Email(), "me@example.org");
    account.SignOut();
    EXPECT_EQ(account.Email(), "");
}

TEST(RewardedVideo, EachPlayEndsInExactlyOneEvent) {
    platform::RewardedVideo videos;
    std::vector<VideoEvent> events;
    const auto video =
        videos.Build({.placementId = "1", .listener = [&](VideoEvent event) { events.push_back(event); }});
    // Lets time pass and takes out the events so far, leaving the list empty, so each check sees
    // only what happened since the one before.
    const auto after = [&](float seconds) {
        videos.Advance(seconds);
        return std::exchange(events, {});
    };
    EXPECT_THAT(after(0), ElementsAre(VideoEvent::Ready));

    videos.Play(video);
    // Of two plays started together one is cancelled and the other runs on: a second before the
    // end only Cancelled has come, and the last second brings Completed.
    videos.Play(video);
    EXPECT_THAT(after(videos.kSeconds - 1), ElementsAre(VideoEvent::Cancelled));
    EXPECT_THAT(after(1), ElementsAre(VideoEvent::Completed));
    // Nothing is playing any more, so the dismissal must cause no event.
    videos.Dismiss();
    EXPECT_THAT(after(videos.kSeconds), ElementsAre());

    videos.Play(video);
    videos.Dismiss();
    // The full length passes after the dismissal, to show that no Completed follows it.
    EXPECT_THAT(after(videos.kSeconds), ElementsAre(VideoEvent::Dismissed));
}

}  // namespace
