#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/shot/projectile.h"
#include "core/state/cache.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "tools/harness/stages/firing_range.h"

// A test on the firing range. `me` stands on the left and `enemy` on the right.
class FiringRangeTest : public testing::Test, private Harness, protected FiringRange {
protected:
    FiringRangeTest() : FiringRange(static_cast<Harness&>(*this)) {}

    static GameBullet& Row(int ammoId) {
        return *FindIf(SharedInfo::cache.AllBulletsInfo, [&](const auto& row) { return row.bltID.Get() == ammoId; });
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
