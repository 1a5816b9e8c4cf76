/*
 * Exercises Settings, which keeps some keys for the whole device and the rest in a share for each
 * server, a folder under "accounts". Language is the device's key in these tests, while playerid
 * belongs to a share, has a copy in a file of its own and is listed when it goes. The tests switch
 * servers, clear shares and move the contents of an old single file into a share. Inner scopes
 * close one Settings before the next opens, so what is read afterwards comes from the disk.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/core/files.h"
#include "platform/settings.h"
#include "tests/support/full_disk.h"
#include "tools/harness/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::Settings;
using platform::SettingsStore;

constexpr const char* kHome = "built-in";
// The address is from a range reserved for documentation, so it belongs to no real host.
constexpr const char* kAway = "203.0.113.9:3000";

struct ServerShares : testing::Test {
    Settings Open(std::string_view server = kHome) {
        // The first list names the keys that stay the same on every server, the second those that
        // are copied to a file of their own and set aside when they go.
        return Settings(folder.Path(), {"Language"}, {"playerid"}, server);
    }

    TempFolder folder;
};

TEST_F(ServerShares, EachServerKeepsItsOwnIdAndClearsOnlyThat) {
    {
        Settings settings = Open();
        settings.SetString("Language", "English");
        settings.SetString("playerid", "HOME");
        settings.SetString("CacheAmmo", "<home/>");
        // From here on the same object reads and writes the other share: the device's key is still
        // visible, the id of the first server is not.
        settings.UseServer(kAway);
        EXPECT_EQ(settings.GetString("Language"), "English");
        EXPECT_FALSE(settings.HasKey("playerid"));
        settings.SetString("playerid", "AWAY");
        settings.ClearServer();
        EXPECT_FALSE(settings.HasKey("playerid"));
        EXPECT_EQ(settings.GetString("Language"), "English");
    }
    // A new object on the same folder shows that the clear reached the disk and left the first
    // server's share alone.
    Settings settings = Open(kAway);
    EXPECT_FALSE(settings.HasKey("playerid"));
    settings.UseServer(kHome);
    EXPECT_EQ(settings.GetString("playerid"), "HOME");
    EXPECT_EQ(settings.GetString("CacheAmmo"), "<home/>");
    EXPECT_EQ(ReadFile(settings.FolderOf(kHome) / "settings.db.playerid"), "HOME");

    settings.DeleteAll();
    EXPECT_FALSE(settings.HasKey("Language"));
    EXPECT_FALSE(settings.HasKey("playerid"));
    // Read by a fresh object, so the deletion is proved on the disk and not just in memory.
    EXPECT_FALSE(Open().HasKey("playerid"));
}

TEST_F(ServerShares, AServersNameCannotLeadOutOfItsFolder) {
    const Settings settings = Open();
    // A server's name becomes exactly one folder name. Slashes are escaped, so "../../etc:1" is no
    // longer a path; a bare ".." has its dots escaped too, since it would still mean the parent
    // folder. Capitals are lowered, so two spellings of a host share one folder.
    const std::pair<const char*, const char*> cases[] = {
        {"127.0.0.1:3000", "127.0.0.1:3000"},
        {"Play.Example:443", "play.example:443"},
        {"[::1]:80", "[::1]:80"},
        {"../../etc:1", "..%2F..%2Fetc:1"},
        {"..", "%2E%2E"},
        {"a b\\c", "a%20b%5Cc"},
    };
    for (const auto& [server, name] : cases) {
        EXPECT_EQ(settings.FolderOf(server), folder / "accounts" / name) << server;
    }
}

// As the game kept them before each server had a share: everything in the device's file.
TEST_F(ServerShares, SettingsKeptTheOldWayMoveToTheirServer) {
    {
        // Writing through SettingsStore directly builds the old layout, with the server's keys
        // beside the device's.
        SettingsStore old(folder / "settings.db", {"playerid"});
        old.SetString("Language", "Arabic");
        old.SetString("playerid", "OLD");
        old.SetInt("tankDeck01", 7);
    }
    Settings settings = Open();
    ASSERT_TRUE(settings.HoldsOldShare());
    EXPECT_TRUE(settings.MoveOldShareTo(kAway));
    EXPECT_FALSE(settings.HoldsOldShare());
    EXPECT_FALSE(fs::exists(folder / "settings.db.playerid"));
    EXPECT_EQ(settings.GetString("Language"), "Arabic");
    // The move does not switch servers: the id is now in the other share and is seen only after
    // UseServer.
    EXPECT_FALSE(settings.HasKey("playerid"));
    settings.UseServer(kAway);
    EXPECT_EQ(settings.GetString("playerid"), "OLD");
    EXPECT_EQ(settings.GetInt("tankDeck01"), 7);
}

// A share whose file the disk refuses holds the id in memory alone: were the game killed then, the device's file
// would be the only one with it.
TEST_F(ServerShares, SettingsKeptTheOldWayStayUntilTheirShareHasThemOnTheDisk) {
    {
        SettingsStore old(folder / "settings.db", {"playerid"});
        old.SetString("playerid", "OLD");
        old.SetInt("tankDeck01", 7);
    }
    {
        FullDisk disk(folder / "accounts" / kAway / "settings.db");
        Settings settings = Open();
        // Called for its effect alone: the share is reached while there is room, so the refusal
        // falls on the writes of the move.
        settings.OfServer(kAway);
        disk.Fill();
        // The move succeeds even though its writes are only held in memory; the old files are left
        // as they were until the share is on the disk.
        EXPECT_TRUE(settings.MoveOldShareTo(kAway));
        settings.UseServer(kAway);
        EXPECT_EQ(settings.GetString("playerid"), "OLD");
        EXPECT_TRUE(settings.Unsaved());
        // Peek reads the file, so this shows what a new run would find if the game died now.
        EXPECT_EQ(SettingsStore::Peek(folder / "settings.db", "playerid"), "OLD");
        EXPECT_EQ(ReadFile(folder / "settings.db.playerid"), "OLD");
    }
    // The settings above were destroyed before the disk object, so their closing found no room
    // either. The old share is therefore still there, and a second move completes the work.
    Settings settings = Open();
    ASSERT_TRUE(settings.HoldsOldShare());
    EXPECT_TRUE(settings.MoveOldShareTo(kAway));
    EXPECT_FALSE(settings.HoldsOldShare());
    EXPECT_FALSE(fs::exists(folder / "settings.db.playerid"));
    settings.UseServer(kAway);
    EXPECT_EQ(settings.GetString("playerid"), "OLD");
    EXPECT_EQ(settings.GetInt("tankDeck01"), 7);
}

TEST_F(ServerShares, AnOldIdNeverTakesTheRoomOfAnotherPlayer) {
    {
        SettingsStore(folder / "settings.db").SetString("playerid", "OLD");
        Settings settings = Open(kAway);
        settings.SetString("playerid", "NEW");
    }
    Settings settings = Open();
    // The share already has an id, so the move is refused as a whole and both ids stay where they
    // were.
    EXPECT_FALSE(settings.MoveOldShareTo(kAway));
    EXPECT_EQ(settings.OfDevice().GetString("playerid"), "OLD");
    EXPECT_EQ(settings.OfServer(kAway).GetString("playerid"), "NEW");
}

// However an id goes from its share, by a server's clear, a restore of another account, a deletion or another id, it
// is first written in the share's list, with the time; and no clear empties the list.
TEST_F(ServerShares, AnIdThatGoesIsSetAsideForGood) {
    // A fixed clock, so the list can be compared as text: 1,800,000,000 seconds after the epoch is
    // 2027-01-15 08:00:00 UTC.
    const auto clock = [] { return platform::Time(std::chrono::seconds(1'800'000'000)); };
    const std::pair<const char*, std::function<void(Settings&)>> ways[] = {
        {"the share is cleared", [](Settings& settings) { settings.ClearServer(); }},
        {"everything is cleared", [](Settings& settings) { settings.DeleteAll(); }},
        {"the id is deleted", [](Settings& settings) { settings.DeleteKey("playerid"); }},
        {"another id replaces it", [](Settings& settings) { settings.SetString("playerid", "SECOND"); }},
    };
    for (const auto& [way, takeAway] : ways) {
        SCOPED_TRACE(way);
        const TempFolder data;
        {
            Settings settings(data.Path(), {"Language"}, {"playerid"}, kAway, clock);
            settings.SetString("playerid", "FIRST");
            takeAway(settings);
            // In the last way the id is SECOND already, and setting the same value again must add
            // no line to the list.
            settings.SetString("playerid", "SECOND");
            settings.ClearServer();
            // The clear before has taken SECOND away, so nothing is left to set aside here. That
            // is why every way ends with the same two lines.
            settings.DeleteAll();
            EXPECT_FALSE(settings.HasKey("playerid"));
        }
        EXPECT_EQ(ReadFile(data / "accounts" / kAway / "settings.db.set-aside"),
                  "2027-01-15T08:00:00Z playerid FIRST\n2027-01-15T08:00:00Z playerid SECOND\n");
    }
}

}  // namespace
