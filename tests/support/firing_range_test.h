#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/shot/projectile.h"
#include "core/state/cache.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "tools/harness/stages/firing_range.h"

// A test on the firing range. `me` stands on the left and `enemy` on the right.
class FiringRangeTest : public testing::Test, private Harness, protected FiringRange {
protected:
    FiringRangeTest() : FiringRange(static_cast<Harness&>(*this)) {}

    // The row of the server's ammo table. An ammo that it lacks fails the test, saying which.
    static GameBullet& Row(int ammoId) {
        GameBullet* row = FindBy(SharedInfo::cache.AllBulletsInfo, &GameBullet::bltID, ammoId);
        if (!row) throw std::out_of_range(fmt::format("ammo {} is not in the server's ammo table", ammoId));
        return *row;
    }
    // Gives the ammo round numbers to count with.
    static void SetDamage(int ammoId, std::vector<int> damage) { Row(ammoId).Damage = std::move(damage); }
    static int RageOf(const TankController& tank) { return Shellik::newRageValue.at(tank.ID); }

    void FireAtEnemy(int ammoId) { FireAt(me, ammoId, Centre(enemy)); }
    void FireAtGround(int ammoId, float x) { FireAt(me, ammoId, {x, kGround}); }

    Harness& game = *this;
    TankController& me = left();
    TankController& enemy = right();
};
