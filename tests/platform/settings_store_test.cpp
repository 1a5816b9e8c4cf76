/*
 * Puts SettingsStore, a key-value store on SQLite, through the ways a device can fail it: a kill,
 * a full disk, a locked file and a damaged one. A write goes through a journal beside the file,
 * and keys named to the constructor also get a copy in a file of their own. What finds no room is
 * held in memory and written later, while a file that cannot be written at all is refused on
 * opening. The tests therefore compare three places: the open store, the file as Peek sees it, and
 * the copy.
 */
#include "platform/settings_store.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <sched.h>
#include <sys/mount.h>

#include <csignal>
#include <fstream>
#include <functional>

#include "engine/core/files.h"
#include "tests/support/child_process.h"
#include "tests/support/full_disk.h"
#include "tests/support/unwritable.h"
#include "tools/harness/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::SettingsStore;

struct Settings : testing::Test {
    // A kill right after a write, which leaves the journal behind.
    void StoreAndDie() {
        // SIGKILL runs no destructor, so the store never closes and its journal is not folded into
        // the file. Call this only inside EXPECT_EXIT, which runs it in a child process; the files
        // stay behind for the parent to look at.
        SettingsStore store(file);
        store.SetString("playerid", "p-17");
        std::raise(SIGKILL);
    }

    TempFolder folder;
    // Built from folder, so it has to be declared after it.
    fs::path file = folder / "settings.db";
};

TEST_F(Settings, ValuesKeepTheirKindAndBytesAcrossRuns) {
    // The length is given because a plain literal would end at the zero byte. It counts bytes: 3
    // for the tag, 1 for the line break, 2 quotes, 8 for the four Persian letters, 1 zero and 3
    // for "end" make 18.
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
    // A text of digits is still a text: GetInt does not convert it and gives the fallback.
    EXPECT_EQ(store.GetInt("digits", 3), 3);
    EXPECT_EQ(store.GetInt("number"), -5);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_FALSE(store.HasKey("gone"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("number"));
    // The first store is still open here, so the deletion must be on the disk before it closes.
    EXPECT_FALSE(SettingsStore(file).HasKey("number"));
}

TEST_F(Settings, AKillLosesNothingAndLeavesOnlyPrivateFiles) {
    EXPECT_EXIT(StoreAndDie(), testing::KilledBySignal(SIGKILL), "");
    // The journal's files count as well, since they hold the same values as the main file.
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
    }
    EXPECT_EQ(SettingsStore(file).GetString("playerid"), "p-17");
}

TEST_F(Settings, ADamagedFileIsSetAside) {
    const std::string rubbish(5000, 'x');
    WriteFile(file, rubbish);
    // This temporary store meets the rubbish, sets it aside and starts afresh; the next one shows
    // that the new file is sound.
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
    // Peek needs no right to write, so the id can still be read from a file that the store
    // refuses.
    EXPECT_EQ(SettingsStore::Peek(file, "playerid"), "p-17");
}

// The disk fills while the game plays, and room comes back later: at the next change, or only when the game closes.
TEST_F(Settings, WritesThatFindNoRoomAreHeldUntilThereIsRoom) {
    // With true, the next change after room returns carries the held writes along; with false,
    // they wait for the destructor.
    for (const bool changedAgain : {true, false}) {
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        FullDisk disk(file);
        {
            SettingsStore store(file, {"playerid"});
            store.SetString("playerid", "p-17");
            store.SetString("Language", "English");
            disk.Fill();
            // This is the first write to find no room. All later changes are held behind it in
            // order: DeleteAll comes before the new id and SFX, so these two alone must be left at
            // the end.
            store.SetString("Cache", std::string(20000, 'x'));
            store.DeleteKey("Language");
            store.DeleteAll();
            store.SetString("playerid", "p-18");
            store.SetInt("SFX", 0);
            EXPECT_TRUE(store.Unsaved());
            // The end of the message is SQLite's own text for a full disk.
            EXPECT_THAT(store.WhyUnsaved(), testing::HasSubstr(file.string() + ": database or disk is full"));
            EXPECT_EQ(store.GetString("playerid"), "p-18");
            // The file still shows the state before the disk filled, with none of the held changes
            // applied by halves.
            EXPECT_EQ(SettingsStore::Peek(file, "playerid"), "p-17");
            EXPECT_EQ(SettingsStore::Peek(file, "Language"), "English");

            disk.MakeRoom();
            if (changedAgain) {
                store.SetInt("PlayMusic", 1);
                EXPECT_FALSE(store.Unsaved());
                EXPECT_EQ(store.WhyUnsaved(), "");
            }
        }
        const SettingsStore store(file, {"playerid"});
        EXPECT_EQ(store.GetString("playerid"), "p-18") << changedAgain;
        // The fallback is -1 so that a stored 0 can be told from a missing key.
        EXPECT_EQ(store.GetInt("SFX", -1), 0) << changedAgain;
        EXPECT_FALSE(store.HasKey("Language")) << changedAgain;
        EXPECT_FALSE(store.HasKey("Cache")) << changedAgain;
        EXPECT_EQ(ReadFile(folder / "settings.db.playerid"), "p-18") << changedAgain;
    }
}

// A small disk of its own, in a process that may mount one. False where the system lets no one do that.
bool MountSmallDisk(const fs::path& folder) {
    // Both ids are read before unshare: in the new user namespace they are unmapped until the maps
    // below are written.
    const auto uid = getuid();
    const auto gid = getgid();
    // The new user namespace gives an ordinary process the right to mount, and the new mount
    // namespace keeps its mounts to itself.
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // The kernel lets an unprivileged process write gid_map only after setgroups is denied, so
    // this has to come first.
    std::ofstream("/proc/self/setgroups") << "deny";
    // Each id is mapped to itself, so user 1000 writes "1000 1000 1" and still owns the same
    // files.
    std::ofstream("/proc/self/uid_map") << fmt::format("{0} {0} 1", uid);
    std::ofstream("/proc/self/gid_map") << fmt::format("{0} {0} 1", gid);
    // The whole tree is made private first, so that the small disk does not spread to the mount
    // namespace of the parent.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") == 0;
}

// Fills the disk to the last byte with a file that can be removed to make room.
void FillUp(const fs::path& filler) {
    std::ofstream stream(filler, std::ios::binary);
    const std::string block(4096, 'f');
    // Flushing after each block makes the stream fail at the block that finds no room, and that
    // failure ends the loop.
    while (stream.write(block.data(), block.size()) && stream.flush()) {
    }
}

// The same on a real disk, where the kernel finds no room, for the store's file, its journal and the id's copy alike.
TEST_F(Settings, AFullDiskHoldsTheWritesUntilThereIsRoom) {
    enum Outcome { kHeld, kCannotMount, kNotHeld, kNotWritten };
    // The mount must not touch the test's own process, so everything happens in a child, which
    // reports its outcome as an exit code.
    ChildProcess child([this](ProcessLine) {
        if (!MountSmallDisk(folder.Path())) return kCannotMount;
        {
            SettingsStore store(file, {"playerid"});
            store.SetString("playerid", "p-17");
            FillUp(folder / "filler");
            // A full disk need not refuse the very first write, so values of 9000 bytes follow
            // until one is held. The bound of 50 ends the loop if none ever is, and the check
            // below then returns kNotHeld.
            for (int i = 0; i < 50 && !store.Unsaved(); ++i)
                store.SetString(fmt::format("Cache{}", i), std::string(9000, 'x'));
            store.SetString("playerid", "p-18");
            if (!store.Unsaved() || store.GetString("playerid") != "p-18") return kNotHeld;
            fs::remove(folder / "filler");
            // Unlike a change or a close, this writes what is held without anything new to store.
            store.Retry();
            if (store.Unsaved()) return kNotHeld;
        }
        // Checked inside the child, because the small disk is visible only there.
        return SettingsStore(file, {"playerid"}).GetString("playerid") == "p-18" &&
                       ReadFile(folder / "settings.db.playerid") == "p-18"
                   ? kHeld
                   : kNotWritten;
    });
    const int outcome = child.ExitCode();
    if (outcome == kCannotMount) GTEST_SKIP() << "this system lets no one mount a disk of their own";
    EXPECT_EQ(outcome, kHeld);
}

// The journal that a kill left must go into the file, and cannot: the game is told at once, not at its first write.
TEST_F(Settings, AJournalThatFindsNoRoomAtTheStartIsRefusedAtOnce) {
    EXPECT_EXIT(StoreAndDie(), testing::KilledBySignal(SIGKILL), "");
    // The test means nothing unless the kill left something in the journal to be moved.
    ASSERT_GT(fs::file_size(folder / "settings.db-wal"), 0);
    FullDisk disk(file);
    disk.Fill();
    EXPECT_THAT([&] { SettingsStore{file}; }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                                                  "cannot write to " + file.string() + ": database or disk is full")));
    disk.MakeRoom();
    // The refusal cost nothing: the id was still in the journal and is recovered once there is
    // room.
    EXPECT_EQ(SettingsStore(file).GetString("playerid"), "p-17");
}

// As the game fills it: the id first, then the switches and a heap of cached tables.
struct DamagedSettings : Settings {
    static constexpr const char* kId = "p-17";

    // Builds a sound file in an emptied folder and returns its bytes. The store closes before the
    // file is read, so the journal's contents are in those bytes.
    std::string Filled() {
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        {
            SettingsStore store(file, {"playerid"});
            store.SetString("Language", "English");
            store.SetString("playerid", kId);
            // Sizes run from 100 to 8060 bytes, about 800 kB together. They follow the id, so a
            // cut through the middle falls among them and leaves the id's page in the first half.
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
        // When set, the id can come only from the pages left in the file.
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
        // The copy must be there again after the recovery, even where it had been lost.
        EXPECT_EQ(ReadFile(folder / "settings.db.playerid"), kId) << damage;
    }
}

TEST_F(DamagedSettings, AreReadRowByRowWhereSQLiteGivesUp) {
    const std::string sound = Filled();
    WriteFile(file, sound.substr(0, sound.size() / 2));
    fs::remove(folder / "settings.db.playerid");
    // No key is named for copying and the copy is gone, so each value has to come from the rows of
    // the cut file.
    const SettingsStore store(file);
    EXPECT_EQ(store.GetString("Language"), "English");
    EXPECT_EQ(store.GetString("playerid"), kId);
    // The fourth value written: 100 + 40 * 3 = 220 characters.
    EXPECT_EQ(store.GetString("Cache3"), std::string(220, 'x'));
}

TEST_F(DamagedSettings, NeverBringBackADeletedId) {
    Filled();
    {
        SettingsStore store(file, {"playerid"});
        store.DeleteKey("playerid");
        store.SetString("playerid", "p-18");
        // The last deletion has to remove the copy of p-18 too, or the emptied file below would
        // get an id back from it.
        store.DeleteAll();
    }
    EXPECT_FALSE(fs::exists(folder / "settings.db.playerid"));
    WriteFile(file, "");
    EXPECT_FALSE(SettingsStore(file, {"playerid"}).HasKey("playerid"));
}

// The server's clear-data push while the game goes on, then a cut that takes the journal with the deletion in it.
TEST_F(DamagedSettings, NeverBringBackAnIdThatACutJournalDeleted) {
    // Runs in the child of EXPECT_EXIT. The kill comes before the store can close, so the deletion
    // is still in the journal.
    const auto clearAndDie = [this] {
        SettingsStore store(file, {"playerid"});
        store.DeleteAll();
        std::raise(SIGKILL);
    };
    for (const bool cutInHalf : {false, true}) {
        Filled();
        EXPECT_EXIT(clearAndDie(), testing::KilledBySignal(SIGKILL), "");
        // Without the journal the file may still hold the row of the deleted id, and the store
        // must not take it for a value to bring back, whether the file is whole or cut in half.
        fs::remove(folder / "settings.db-wal");
        const std::string sound = ReadFile(file).value();
        if (cutInHalf) WriteFile(file, sound.substr(0, sound.size() / 2));
        EXPECT_FALSE(SettingsStore(file, {"playerid"}).HasKey("playerid")) << cutInHalf;
    }
}

}  // namespace
