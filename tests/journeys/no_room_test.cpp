#include <gtest/gtest.h>

#include "core/scene_names.h"
#include "core/state/player_pref_keys.h"
#include "core/state/unsaved_settings.h"
#include "engine/scene/scenes.h"
#include "msg/common.h"
#include "platform/services.h"
#include "tests/support/full_disk.h"
#include "tools/harness/harness.h"
#include "ui/text/text.h"

namespace {

namespace fs = std::filesystem;

// A player of this device plays on a disk that fills, before the game starts or in the menu: every setting that
// sign-in and the shop write is refused, and the game goes on with what it holds until room comes back.
class NoRoom : public testing::TestWithParam<bool> {
protected:
    bool FullFromTheStart() const { return GetParam(); }

    // Plays until the condition holds, counting the times that the player is told.
    bool PlayUntil(const std::function<bool()>& condition, float seconds = Harness::kPatience) {
        return game.WaitFor(
            [&] {
                const bool shown = game.Reads(Text(msg::SettingsNotSaved));
                told += shown && !shown_;
                shown_ = shown;
                return condition();
            },
            seconds);
    }
    void Play(float seconds) {
        PlayUntil([] { return false; }, seconds);
    }
    static bool In(std::string_view scene) { return Scenes::Current() == scene; }

    // The device's own file, and the share of the server inside the game.
    static fs::path FileOf(std::string_view key, const fs::path& folder) {
        return platform::Device().settings.IsDevicesKey(key) ? folder / "settings.db"
                                                             : folder / "accounts/built-in/settings.db";
    }

    TempFolder folder;
    FullDisk disk{std::vector{folder / "settings.db", folder / "accounts/built-in/settings.db"}};
    Harness game{{.account = Account::Beginner, .dataFolder = folder.Path()}};
    int told = 0;

private:
    bool shown_ = false;
};

TEST_P(NoRoom, SignInAndTheShopGoOnAndTheHeldSettingsAreWrittenWhenThereIsRoom) {
    if (FullFromTheStart()) disk.Fill();
    game.Launch();
    ASSERT_TRUE(PlayUntil([] { return In("mainMenuScene"); }));
    if (!FullFromTheStart()) disk.Fill();
    Play(2);
    game.Tap("btnShop");
    ASSERT_TRUE(PlayUntil([] { return In(SceneName::Shop); }));
    Play(UnsavedSettings::kNoticeSeconds + 1);
    EXPECT_FALSE(game.Reads(Text(msg::ComingSoon)));
    EXPECT_EQ(told, 1);

    const platform::Settings& held = platform::Device().settings;
    EXPECT_TRUE(held.Unsaved());
    const auto peek = [&](const char* key) { return platform::SettingsStore::Peek(FileOf(key, folder.Path()), key); };
    EXPECT_EQ(peek(PlayerPrefKeys::LastOccPackIdes), "");
    disk.MakeRoom();
    EXPECT_TRUE(PlayUntil([&] { return !held.Unsaved(); }, UnsavedSettings::kRetrySeconds + 1));
    EXPECT_EQ(told, 1);

    using namespace PlayerPrefKeys;
    for (const char* key : {Language, CacheAmmo, CacheTank, LastOccPackIdes, AmmoData}) {
        EXPECT_NE(held.GetString(key), "") << key;
        EXPECT_EQ(peek(key), held.GetString(key)) << key;
    }
    for (const char* key : {PlaySFX, VersionMinor, VersionMajor}) {
        EXPECT_EQ(peek(key), std::to_string(held.GetInt(key, -2))) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(, NoRoom, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "FromTheStart" : "InTheMenu"; });

}  // namespace
