#include "core/state/server_share.h"

#include <gmock/gmock.h>

#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "tests/support/temp_device.h"

namespace {

constexpr const char* kBuiltIn = "built-in";

// The settings that a device kept before each server had a share are the server's that made the id, and no other's:
// one whose server does not know it would clear it.
TEST(OldSettings, GoToTheServerThatSurelyMadeThem) {
    const BuiltInServerRecord knows{.knowsId = true, .address = "127.0.0.1:41000"};
    const BuiltInServerRecord strange{.address = "127.0.0.1:41000"};
    const BuiltInServerRecord lost{.lost = true, .address = "127.0.0.1:41000"};
    const BuiltInServerRecord never{.lost = true};
    struct Case {
        bool holdsId;
        BuiltInServerRecord builtIn;
        std::string tablesFrom;
        std::optional<std::string> owner;
    };
    const Case cases[] = {
        {true, knows, "", kBuiltIn},
        {true, knows, "play.example:3000", kBuiltIn},
        {true, lost, "127.0.0.1:41000", kBuiltIn},
        {true, strange, "127.0.0.1:41000", std::nullopt},
        {true, strange, "play.example:3000", "play.example:3000"},
        {true, never, "127.0.0.1:3000", "127.0.0.1:3000"},
        {true, never, "LocalHost:3000", "127.0.0.1:3000"},
        {true, strange, "localhost:41000", std::nullopt},
        {true, lost, "", std::nullopt},
        {false, strange, "", kBuiltIn},
        {false, strange, "127.0.0.1:41000", kBuiltIn},
        {false, strange, "play.example:3000", "play.example:3000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OwnerOfOldSettings(c.holdsId, c.builtIn, c.tablesFrom), c.owner)
            << c.holdsId << " " << c.builtIn.knowsId << c.builtIn.lost << " " << c.tablesFrom;
    }
}

// However the player writes 127.0.0.1, it is one server with one player; another address of the loopback network is
// another server.
TEST(ServerShares, AreOneForEveryWayOfWritingAnAddress) {
    const TempDevice device;
    struct Case {
        const char* address;
        const char* share;
    };
    const Case cases[] = {
        {"localhost:3000", "127.0.0.1:3000"}, {"LOCALHOST:3000", "127.0.0.1:3000"},
        {"[::1]:3000", "127.0.0.1:3000"},     {"localhost.:3000", "127.0.0.1:3000"},
        {"127.0.0.1:3000", "127.0.0.1:3000"}, {"Play.Example:3000", "play.example:3000"},
        {"localhost:3001", "127.0.0.1:3001"}, {"localhost", "127.0.0.1"},
        {"[::2]:3000", "[::2]:3000"},         {"127.0.0.1.example:80", "127.0.0.1.example:80"},
        {"127.0.1.1:3000", "127.0.1.1:3000"}, {"127.0.0.2:3000", "127.0.0.2:3000"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShareOf(c.address), c.share) << c.address;

    SharedInfo::InsideIP = "127.0.0.1:41000";
    EXPECT_EQ(ShareOf("localhost:41000"), kBuiltIn);
    SharedInfo::InsideIP.clear();
}

// An earlier version named the share by the address as typed: a player kept under "localhost:3000" is found whichever
// way the address is written, unless "127.0.0.1:3000" holds a player of its own.
TEST(ServerShares, FindThePlayerKeptUnderAnotherNameOfThisMachine) {
    const TempDevice device;
    platform::Settings& settings = platform::Device().settings;
    settings.OfServer("localhost:3000").SetString(PlayerPrefKeys::PlayerId, "KEPT");
    settings.OfServer("[::1]:3001").SetString(PlayerPrefKeys::PlayerId, "OTHER");
    EXPECT_EQ(ShareOf("127.0.0.1:3000"), "localhost:3000");
    EXPECT_EQ(ShareOf("LocalHost:3000"), "localhost:3000");
    EXPECT_EQ(ShareOf("localhost:3001"), "[::1]:3001");
    EXPECT_EQ(ShareOf("localhost:3002"), "127.0.0.1:3002");

    settings.OfServer("127.0.0.1:3000").SetString(PlayerPrefKeys::PlayerId, "NEW");
    EXPECT_EQ(ShareOf("localhost:3000"), "127.0.0.1:3000");
}

}  // namespace
