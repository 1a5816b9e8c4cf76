#include <gmock/gmock.h>

#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "platform/services.h"
#include "server/game_server.h"
#include "server/players/player.h"
#include "server/ready_accounts.h"
#include "tests/support/stored.h"
#include "tests/support/two_games.h"
#include "tools/harness/harness.h"

namespace {

struct Figures {
    int metal = 0;
    int gems = 0;
    int xp = 0;
    int trophies = 0;
    bool operator==(const Figures&) const = default;
};

Figures OnTheServer(Harness& game) {
    const server::Player player = game.Player();
    return {player.metal, player.gems, player.xp, player.trophies};
}

Figures OnTheMenu() {
    const Resource& wallet = SharedInfo::resources;
    return {wallet.Metal(), wallet.Gem.Get(), wallet.XP.Get(), SharedInfo::menuData.Trophy};
}

// An account that a server program finds in its data folder when it starts.
std::string AccountIn(const TempFolder& serverData, const std::string& name) {
    server::GameServer server({.dataFolder = serverData.Path(), .assetsFolder = AssetPath()});
    return server::CreateBeginner(server, name);
}

// A player who has played on the server inside the game, with that data folder.
class OtherServers : public testing::Test {
protected:
    void SetUp() override {
        Harness game({.account = Account::Beginner, .dataFolder = folder.Path()});
        game.SignIn();
        home = game.PlayerId();
        figures = OnTheServer(game);
    }

    // Back on the server inside the game: the same player, with the same figures.
    void ComeHome() {
        Harness game({.account = Account::Beginner, .dataFolder = folder.Path()});
        EXPECT_EQ(game.PlayerId(), home);
        game.SignIn();
        EXPECT_EQ(game.PlayerId(), home);
        EXPECT_EQ(SharedInfo::playerInfo.PlayerID, home);
        EXPECT_EQ(OnTheServer(game), figures);
        EXPECT_EQ(OnTheMenu(), figures);
    }

    const TempFolder folder;
    std::string home;
    Figures figures;
};

// Another server, where the id stored for it is one it does not know.
TEST_F(OtherServers, ClearOnlyTheirOwnShareAndThePlayerComesHomeAsBefore) {
    {
        const TempFolder awayData;
        const ServerProcess away(awayData.Path());
        Harness game({.account = Account::New, .game = {.server = away.address}, .dataFolder = folder.Path()});
        Stored().SetString(PlayerPrefKeys::PlayerId, "0123456789ABCDEF0123456789ABCDEF");
        game.Launch();
        EXPECT_TRUE(game.WaitFor([&] { return game.PlayerId().empty(); }));
        EXPECT_EQ(Stored().OfServer(platform::Settings::kBuiltIn).GetString(PlayerPrefKeys::PlayerId), home);
        game.Until("battleScene");
    }
    ComeHome();
}

// The data folder as the game wrote it before each server had a share: one id, and everything, in the device's file.
TEST_F(OtherServers, APlayerKeptTheOldWayIsTheBuiltInServersWhenItKnowsTheId) {
    namespace fs = std::filesystem;
    const fs::path share = folder / "accounts/built-in";
    {
        const platform::SettingsStore kept(share / "settings.db");
        platform::SettingsStore old(folder / "settings.db", {PlayerPrefKeys::PlayerId});
        for (const std::string& key : kept.Keys()) kept.CopyTo(old, key);
    }
    fs::remove_all(folder / "accounts");
    {
        const Harness game({.account = Account::Beginner, .dataFolder = folder.Path()});
        EXPECT_FALSE(platform::Device().settings.HoldsOldShare());
        EXPECT_EQ(ReadFile(share / "settings.db.playerid"), home);
        EXPECT_FALSE(fs::exists(folder / "settings.db.playerid"));
    }
    ComeHome();
}

// Two servers at one port, at 127.0.0.1 and at 127.0.0.2, are two servers: playing on the second sends it nothing of
// the first, and the first's player is there on coming back.
TEST(LoopbackServers, AtOnePortKeepEachTheirOwnPlayer) {
    const TempFolder device;
    const TempFolder firstData;
    const TempFolder secondData;
    const std::string first = AccountIn(firstData, "First");
    const ServerProcess one(firstData.Path());
    const ServerProcess two(secondData.Path(), "127.0.0.2", one.Port());
    const auto playOn = [&](const ServerProcess& server) {
        return std::make_unique<Harness>(
            HarnessOptions{.account = Account::New, .game = {.server = server.address}, .dataFolder = device.Path()});
    };
    {
        const auto game = playOn(one);
        Stored().SetString(PlayerPrefKeys::PlayerId, first);
        game->SignIn();
    }
    {
        const auto game = playOn(two);
        game->Launch();
        game->Until("battleScene");  // the second has no player of this device: a new one starts there
    }
    const auto game = playOn(one);
    game->SignIn();
    EXPECT_EQ(game->PlayerId(), first);
    EXPECT_EQ(SharedInfo::playerInfo.PlayerID, first);
}

// A server that does not know the id clears its share, but the id stays in the share's list of set-aside ids; when
// that server knows the account again, the id put back as the guide says brings the player back.
TEST(SetAsideIds, OutliveAClearAndBringThePlayerBack) {
    namespace fs = std::filesystem;
    const TempFolder device;
    const TempFolder known;
    const TempFolder blank;
    const std::string id = AccountIn(known, "Kept");
    fs::path share;
    int port = 0;
    {
        const ServerProcess stranger(blank.Path());
        port = stranger.Port();
        Harness game({.account = Account::New, .game = {.server = stranger.address}, .dataFolder = device.Path()});
        Stored().SetString(PlayerPrefKeys::PlayerId, id);
        game.Launch();
        EXPECT_TRUE(game.WaitFor([&] { return game.PlayerId().empty(); }));
        share = Stored().FolderOf(Stored().Server());
    }
    const std::string setAside = ReadFile(share / "settings.db.set-aside").value_or("");
    EXPECT_THAT(setAside, testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}Z playerid " + id + "\n"));

    for (const char* file : {"settings.db", "settings.db-wal", "settings.db-shm"}) fs::remove(share / file);
    ASSERT_TRUE(WriteFile(share / "settings.db.playerid", id));
    const ServerProcess home(known.Path(), "127.0.0.1", port);
    Harness game({.account = Account::New, .game = {.server = home.address}, .dataFolder = device.Path()});
    game.SignIn();
    EXPECT_EQ(game.PlayerId(), id);
    EXPECT_EQ(ReadFile(share / "settings.db.set-aside"), setAside);
}

}  // namespace
