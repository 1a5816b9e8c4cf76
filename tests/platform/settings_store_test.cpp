#include "platform/settings_store.h"

#include <gmock/gmock.h>

#include <csignal>

#include "engine/core/files.h"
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

}  // namespace
