#include <gtest/gtest.h>

#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "platform/services.h"
#include "server/players/player.h"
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

// A player of the server inside the game tries another server with the same data folder, where the id stored for it is
// one it does not know, and comes home.
TEST(OtherServers, ClearOnlyTheirOwnShareAndThePlayerComesHomeAsBefore) {
    const TempFolder folder;
    std::string home;
    Figures figures;
    {
        Harness game({.account = Account::Beginner, .dataFolder = folder.Path()});
        game.SignIn();
        home = game.PlayerId();
        figures = OnTheServer(game);
    }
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
    Harness game({.account = Account::Beginner, .dataFolder = folder.Path()});
    EXPECT_EQ(game.PlayerId(), home);
    game.SignIn();
    EXPECT_EQ(game.PlayerId(), home);
    EXPECT_EQ(SharedInfo::playerInfo.PlayerID, home);
    EXPECT_EQ(OnTheServer(game), figures);
    EXPECT_EQ(OnTheMenu(), figures);
}

// A data folder as the game wrote it before each server had a share: one id, and everything, in the device's file.
TEST(OtherServers, APlayerKeptTheOldWayIsTheBuiltInServersWhenItKnowsTheId) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    const fs::path share = folder / "accounts/built-in";
    std::string home;
    Figures figures;
    {
        Harness game({.account = Account::Beginner, .dataFolder = folder.Path()});
        game.SignIn();
        home = game.PlayerId();
        figures = OnTheServer(game);
    }
    {
        const platform::SettingsStore kept(share / "settings.db");
        platform::SettingsStore old(folder / "settings.db", {PlayerPrefKeys::PlayerId});
        for (const std::string& key : kept.Keys()) kept.CopyTo(old, key);
    }
    fs::remove_all(folder / "accounts");

    Harness game({.account = Account::Beginner, .dataFolder = folder.Path()});
    EXPECT_EQ(game.PlayerId(), home);
    EXPECT_FALSE(platform::Device().settings.HoldsOldShare());
    EXPECT_EQ(ReadFile(share / "settings.db.playerid"), home);
    EXPECT_FALSE(fs::exists(folder / "settings.db.playerid"));
    game.SignIn();
    EXPECT_EQ(SharedInfo::playerInfo.PlayerID, home);
    EXPECT_EQ(OnTheMenu(), figures);
}

}  // namespace
