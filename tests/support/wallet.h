#pragma once

#include <gtest/gtest.h>

#include "core/state/shared_info.h"
#include "server/players/player.h"
#include "tools/harness/harness.h"

// Once everything in flight has landed, the wallet on the screen is the server's.
inline void ExpectTheServersWallet(Harness& game, float landingSeconds = 2.5f) {
    game.Wait(landingSeconds);
    const server::Player player = game.Player();
    EXPECT_EQ(SharedInfo::resources.Metal(), player.metal);
    EXPECT_EQ(SharedInfo::resources.Gem.Get(), player.gems);
    EXPECT_EQ(SharedInfo::resources.XP.Get(), player.xp);
    EXPECT_EQ(SharedInfo::resources.Coin.Get(), player.coins);
}
