/*
 * Damages the files a game depends on and checks that it refuses or repairs them and still lets
 * the player in. The DamagedFiles fixture supplies random damage for parsers, downloads, stored
 * tables and the settings store, while the other tests cut files in half or move the clock. Games
 * are shut down before their files are touched, and the next start has to cope with what it finds.
 * The picture cache is followed over four starts in one folder, where each start relies on what
 * the previous one left.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <random>
#include <set>

#include "battle/field/terrain/map_file.h"
#include "core/scene_names.h"
#include "core/state/player_pref_keys.h"
#include "core/util/xml.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "platform/services.h"
#include "tests/support/expected_errors.h"
#include "tests/support/workload.h"
#include "tools/harness/harness.h"
#include "ui/downloads/image_download_manager.h"

namespace {

namespace fs = std::filesystem;

class DamagedFiles : public testing::Test {
protected:
    // Cut short, with a stretch wiped, with stray bytes, or with a number made extreme.
    std::string Damaged(std::string bytes) {
        // There is no position to pick in an empty text, and the remainder by 0 below would be
        // undefined; a stray byte still makes it differ.
        if (bytes.empty()) return "x";
        // The position is always below the size, so cutting there drops at least one byte.
        const std::size_t at = dice_() % bytes.size();
        switch (dice_() % 4) {
            case 0: return bytes.substr(0, at);
            // The length stays the same, and the stretch is clipped at the end: in 700 bytes with
            // a start at 600, only 100 are wiped.
            case 1: return bytes.replace(at, kSector, std::min(kSector, bytes.size() - at), '\0');
            case 2: return WithStrayBytes(std::move(bytes));
            default: return WithExtremeNumber(std::move(bytes), at);
        }
    }

private:
    static constexpr std::size_t kSector = 512;

    std::string WithStrayBytes(std::string bytes) {
        for (int i = 0; i < 8; ++i) bytes[dice_() % bytes.size()] = static_cast<char>(dice_());
        return bytes;
    }

    std::string WithExtremeNumber(std::string bytes, std::size_t from) {
        constexpr const char* kDigits = "0123456789";
        constexpr const char* kExtremes[] = {"0", "-1", "2147483647", "-2147483648", "1e38", "nan"};
        // In "x=120;" a search from 2 replaces "120", but one from 3 replaces only "20" and may
        // give "x=1-1;". With no digit left, start becomes the size and the extreme is appended. A
        // number that runs to the end gives a count far too large, which replace cuts to what is
        // there.
        const std::size_t start = std::min(bytes.find_first_of(kDigits, from), bytes.size());
        return bytes.replace(start, bytes.find_first_not_of(kDigits, start) - start,
                             kExtremes[dice_() % std::size(kExtremes)]);
    }

    // gtest builds a new fixture for each test, so every test draws from a generator of its own.
    std::mt19937 dice_{SearchSeed()};
};

TEST_F(DamagedFiles, AMapIsReadOrRefused) {
    int refused = 0;
    const std::string sound = ReadFile(AssetPath("maps/1.txt")).value();
    for (int round = 0; round < Rounds(400, 100); ++round) {
        try {
            const MapFile map = MapFile::Parse(Damaged(sound));
            // Damage that still parses is fine, but the points must come out ordered by x. Only a
            // runtime_error counts as a refusal; any other exception fails the test.
            EXPECT_TRUE(std::ranges::is_sorted(map.line, {}, &Vec2::x)) << round;
        } catch (const std::runtime_error&) {
            ++refused;
        }
    }
    // Without a single refusal the damage would not have reached the parser's checks, and the loop
    // would prove little.
    EXPECT_GT(refused, 0);
}

TEST_F(DamagedFiles, AnAtlasIndexIsMountedOrRefused) {
    int refused = 0;
    const std::string sound = ReadFile(AssetPath("art/kit.index")).value();
    for (int round = 0; round < Rounds(400, 100); ++round) {
        // A refusal is reported here through the result, not by throwing, so the negated value
        // adds 1 for each.
        refused += !Sprite::Mount(Damaged(sound), [](const std::string&) { return std::string(); });
    }
    EXPECT_GT(refused, 0);
}

// Bundles, downloaded pictures and their index: whatever the game can fetch again.
TEST_F(DamagedFiles, DownloadsAreMendedWithoutAComplaint) {
    Harness game;
    game.SignIn();
    for (int round = 0; round < Rounds(4, 1); ++round) {
        game.Tap("btnShop");
        game.Until(SceneName::Shop);
        game.Wait(3);
        game.Quit();
        for (const auto& entry : fs::recursive_directory_iterator(game.DataFolder())) {
            const std::string name = entry.path().filename();
            // Settings and server databases hold what cannot simply be downloaded again, so they
            // are left whole here.
            const bool isDatabase = name.starts_with("settings") || name.starts_with("server");
            if (entry.is_regular_file() && !isDatabase) WriteFile(entry, Damaged(ReadFile(entry).value()));
        }
        // This start meets the damaged files; the shop visit of the next round then uses whatever
        // it has mended.
        game.SignIn();
    }
}

TEST_F(DamagedFiles, StoredTablesAndNotesNeverKeepThePlayerOut) {
    using namespace PlayerPrefKeys;
    Harness game;
    game.SignIn();
    platform::Settings& stored = platform::Device().settings;
    const ExpectedErrors errors;
    const std::vector<std::string> keys{CacheAmmo,  CacheTank,          CacheGameConfigs, CacheLevels,
                                        CacheArena, CacheChests,        CacheMainQuests,  CacheAvatars,
                                        CacheSkins, LastMessageSeenDate};
    for (int round = 0; round < Rounds(20, 3); ++round) {
        game.Quit();
        // The keys take turns: over 20 rounds each of the ten is damaged twice.
        const std::string& key = keys[round % keys.size()];
        const std::string sound = stored.GetString(key);
        stored.SetString(key, Damaged(sound));
        game.SignIn();
        // The sound value goes back, so that each round has exactly one damaged entry and a
        // failure points to its key.
        stored.SetString(key, sound);
    }
}

TEST_F(DamagedFiles, TheSettingsOpenAndTakeNewValues) {
    const TempFolder folder;
    {
        // The inner block closes the store before its file is read as the sound original.
        platform::SettingsStore store(folder / "sound");
        for (int i = 0; i < 20; ++i) store.SetString(std::to_string(i), std::string(i * 20, 'x'));
    }
    const std::string sound = ReadFile(folder / "sound").value();
    for (int round = 0; round < Rounds(200, 50); ++round) {
        const fs::path file = folder / std::to_string(round);
        WriteFile(file, Damaged(sound));
        // The write and the read use separate stores, so the new value has to survive in the file
        // and not just in memory. Key 7 is already in the sound file, so where it survives the
        // damage this is an overwrite.
        EXPECT_NO_THROW({
            platform::SettingsStore(file).SetString("7", "new");
            EXPECT_EQ(platform::SettingsStore(file).GetString("7"), "new") << round;
        }) << round;
    }
}

// The account is whole on the server, so the player must come back as the same player.
TEST(DamagedSettings, BringBackTheSamePlayer) {
    const TempFolder folder;
    const fs::path file = folder / "accounts/built-in/settings.db";
    // The game lives only inside this lambda, so it is shut down before its settings file is cut.
    const std::string id = [&] {
        Harness game({.account = Account::Beginner, .dataFolder = folder.Path()});
        game.SignIn();
        return game.PlayerId();
    }();
    ASSERT_FALSE(id.empty());
    for (const bool copyLost : {false, true}) {
        const std::string sound = ReadFile(file).value();
        WriteFile(file, sound.substr(0, sound.size() / 2));
        // The first pass leaves the separate copy of the player id in place; the second removes it
        // too, so the id must be recovered without it.
        if (copyLost) fs::remove(file.string() + ".playerid");
        Harness game({.account = Account::Beginner, .dataFolder = folder.Path()});
        // The id is checked before signing in as well, since a new player created at the start
        // would already show here.
        EXPECT_EQ(game.PlayerId(), id) << copyLost;
        game.SignIn();
        EXPECT_EQ(game.PlayerId(), id) << copyLost;
    }
}

std::set<std::string> FilesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) names.insert(entry.path().filename());
    }
    return names;
}

std::vector<DownloadedImage> IndexIn(const fs::path& folder) {
    // The spelling of the file name is the one used on disk. A missing or unreadable index makes
    // value() throw, which fails the test.
    return TovLibrary::Deserialize<std::vector<DownloadedImage>>(ReadFile(folder / "downlaod.dat").value()).value();
}

std::set<std::string> PicturesIn(const fs::path& folder) {
    std::set<std::string> names;
    // The folder is stripped off so that these names can be compared with those from FilesIn.
    for (const DownloadedImage& entry : IndexIn(folder)) names.insert(fs::path(entry.FileName).filename());
    return names;
}

// The built-in server listens on a new port at each start. An entry holds the time of its download, and goes when that
// lies more than the lifetime in the past.
TEST(PictureCache, StaysAsItWasOverNewStartsAndLosesWhatHasExpired) {
    const TempFolder folder;
    std::set<std::string> files;
    std::set<std::string> pictures;
    using std::chrono::days;
    // One entry for each start: the first two run without a jump, the third lands a day inside the
    // lifetime and the fourth a day beyond it.
    const Duration skipped[] = {
        {}, {}, ImageDownloadManager::kLifetime - days(1), ImageDownloadManager::kLifetime + days(1)};
    for (int start = 0; start < 4; ++start) {
        Harness game({.dataFolder = folder.Path()});
        game.SkipTime(skipped[start]);
        const DateTime started = Time::Wall();
        game.SignIn();
        game.Tap("btnShop");
        game.Until(SceneName::Shop);
        game.Wait(3);
        game.Quit();
        if (start == 0) {
            files = FilesIn(folder.Path());
            pictures = PicturesIn(folder.Path());
            ASSERT_THAT(pictures, testing::Not(testing::IsEmpty()));
            for (const DownloadedImage& entry : IndexIn(folder.Path())) {
                // Despite its name the field holds the moment of the download, so it lies between
                // the start of this game and now.
                EXPECT_GE(entry.ExpireDate, started) << entry.Url;
                EXPECT_LE(entry.ExpireDate, Time::Wall()) << entry.Url;
            }
        }
        if (start == 1) {
            // The server's port has changed since the first start, so files named after the full
            // address would turn up here as extra ones.
            EXPECT_EQ(FilesIn(folder.Path()), files);
        }
        if (start == 2) {
            // includes needs both ranges sorted, which std::set provides.
            EXPECT_TRUE(std::ranges::includes(FilesIn(folder.Path()), pictures));
        }
    }
    // None of the first start's pictures may remain, although the shop was opened again in the
    // last start.
    std::set<std::string> left;
    std::ranges::set_intersection(FilesIn(folder.Path()), pictures, std::inserter(left, left.end()));
    EXPECT_THAT(left, testing::IsEmpty());
    // Whatever the index does not list must be one of the four known files; a picture dropped from
    // the index but left on disk would appear here.
    std::set<std::string> unlisted;
    std::ranges::set_difference(FilesIn(folder.Path()), PicturesIn(folder.Path()),
                                std::inserter(unlisted, unlisted.end()));
    EXPECT_EQ(unlisted, std::set<std::string>({"analytics.log", "downlaod.dat", "notifications.txt", "settings.db"}));
}

}  // namespace
