#include "platform/settings_store.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <csignal>
#include <functional>

#include "engine/core/files.h"
#include "tests/support/unwritable.h"
#include "tools/harness/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::SettingsStore;

struct Settings : testing::Test {
    TempFolder folder;
    fs::path file = folder / "settings.db";
};

TEST_F(Settings, ValuesKeepTheirKindAndBytesAcrossRuns) {
    const std::string awkward = std::string("<a>\n'تانک'\0end", 18);
    {
        SettingsStore store(file);
        store.SetString("text'; --", awkward);
        store.SetString("digits", "007");
        store.SetString("empty", {});
        store.SetInt("number", -5);
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }
    SettingsStore store(file);
    EXPECT_EQ(store.GetString("text'; --"), awkward);
    EXPECT_EQ(store.GetString("digits"), "007");
    EXPECT_EQ(store.GetInt("digits", 3), 3);
    EXPECT_EQ(store.GetInt("number"), -5);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_FALSE(store.HasKey("gone"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("number"));
    EXPECT_FALSE(SettingsStore(file).HasKey("number"));
}

TEST_F(Settings, AKillLosesNothingAndLeavesOnlyPrivateFiles) {
    const auto storeAndDie = [this] {
        SettingsStore store(file);
        store.SetString("playerid", "p-17");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(storeAndDie(), testing::KilledBySignal(SIGKILL), "");
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
    }
    EXPECT_EQ(SettingsStore(file).GetString("playerid"), "p-17");
}

TEST_F(Settings, ADamagedFileIsSetAside) {
    const std::string rubbish(5000, 'x');
    WriteFile(file, rubbish);
    SettingsStore(file).SetInt("SFX", 1);
    EXPECT_EQ(SettingsStore(file).GetInt("SFX"), 1);
    EXPECT_EQ(ReadFile(folder / "settings.db.damaged"), rubbish);
}

TEST_F(Settings, AFileThatCannotBeWrittenIsRefusedAtOnce) {
    SettingsStore(file).SetString("playerid", "p-17");
    const Unwritable locked(file);
    if (!locked.Held()) GTEST_SKIP() << "this file system cannot make a file unchangeable";
    EXPECT_THAT([&] { SettingsStore{file}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot write to " + file.string())));
    EXPECT_EQ(SettingsStore::Peek(file, "playerid"), "p-17");
}

// As the game fills it: the id first, then the switches and a heap of cached tables.
struct DamagedSettings : Settings {
    static constexpr const char* kId = "p-17";

    std::string Filled() {
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        {
            SettingsStore store(file, {"playerid"});
            store.SetString("Language", "English");
            store.SetString("playerid", kId);
            for (int i = 0; i < 200; ++i) store.SetString(fmt::format("Cache{}", i), std::string(100 + 40 * i, 'x'));
            store.SetInt("SFX", 1);
        }
        return ReadFile(file).value();
    }
};

TEST_F(DamagedSettings, KeepThePlayerIdFromItsCopyOrFromThePagesThatHoldIt) {
    const struct {
        const char* damage;
        std::function<std::string(const std::string&)> damaged;
        bool copyLost = false;
    } cases[] = {
        {"emptied", [](const std::string&) { return std::string(); }},
        {"random bytes", [](const std::string& sound) { return std::string(sound.size(), '\x5a'); }},
        {"text", [](const std::string&) { return std::string("playerid = p-17\n"); }},
        {"cut in half", [](const std::string& sound) { return sound.substr(0, sound.size() / 2); }},
        {"cut in half, copy lost", [](const std::string& sound) { return sound.substr(0, sound.size() / 2); }, true},
    };
    for (const auto& [damage, damaged, copyLost] : cases) {
        WriteFile(file, damaged(Filled()));
        if (copyLost) fs::remove(folder / "settings.db.playerid");
        SettingsStore store(file, {"playerid"});
        EXPECT_EQ(store.GetString("playerid"), kId) << damage;
        EXPECT_EQ(ReadFile(folder / "settings.db.playerid"), kId) << damage;
    }
}

TEST_F(DamagedSettings, AreReadRowByRowWhereSQLiteGivesUp) {
    const std::string sound = Filled();
    WriteFile(file, sound.substr(0, sound.size() / 2));
    fs::remove(folder / "settings.db.playerid");
    const SettingsStore store(file);
    EXPECT_EQ(store.GetString("Language"), "English");
    EXPECT_EQ(store.GetString("playerid"), kId);
    EXPECT_EQ(store.GetString("Cache3"), std::string(220, 'x'));
}

TEST_F(DamagedSettings, NeverBringBackADeletedId) {
    Filled();
    {
        SettingsStore store(file, {"playerid"});
        store.DeleteKey("playerid");
        store.SetString("playerid", "p-18");
        store.DeleteAll();
    }
    EXPECT_FALSE(fs::exists(folder / "settings.db.playerid"));
    WriteFile(file, "");
    EXPECT_FALSE(SettingsStore(file, {"playerid"}).HasKey("playerid"));
}

// The server's clear-data push while the game goes on, then a cut that takes the journal with the deletion in it.
TEST_F(DamagedSettings, NeverBringBackAnIdThatACutJournalDeleted) {
    const auto clearAndDie = [this] {
        SettingsStore store(file, {"playerid"});
        store.DeleteAll();
        std::raise(SIGKILL);
    };
    for (const bool cutInHalf : {false, true}) {
        Filled();
        EXPECT_EXIT(clearAndDie(), testing::KilledBySignal(SIGKILL), "");
        fs::remove(folder / "settings.db-wal");
        const std::string sound = ReadFile(file).value();
        if (cutInHalf) WriteFile(file, sound.substr(0, sound.size() / 2));
        EXPECT_FALSE(SettingsStore(file, {"playerid"}).HasKey("playerid")) << cutInHalf;
    }
}

}  // namespace
