/*
 * Fires the shells that roll, tunnel, home or drop a load, and checks how far they travel, when
 * they blast and what damage or rage is left. A test moves the tanks, sets damage entries, fires
 * through the fixture's helpers and steps the game with WaitFor or Wait before it reads positions
 * or totals. Landed marks the switch from flight to the run on the ground, which shows as the loss
 * of the shell's RigidBody. Lost and RageOf are running totals, so the order of shots within a
 * test matters, and Settle comes before totals that need the whole shot played out.
 */
#include <set>

#include "battle/field/terrain/terrain_manager.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/firing_range_test.h"

namespace {

class Wanderers : public FiringRangeTest {
protected:
    // Follows the first shell until it has left the physics.
    Shellik& Landed() {
        // The shot must already have been fired, since this takes the first live shell and the
        // returned reference follows that same object.
        Shellik& shell = *Shells().at(0);
        EXPECT_TRUE(game.WaitFor([&] { return !shell.object().Get<RigidBody>(); }));
        return shell;
    }
    void UntilItBlasts(const Shellik& shell) {
        EXPECT_TRUE(game.WaitFor([&] { return shell.explided; }));
    }
    static void MoveTo(TankController& tank, float x) { tank.object().SetPosition({x, kGround}); }
};

TEST_F(Wanderers, RollersGoOnOrBackForTheirTimeOnTheGround) {
    struct Case {
        int ammoId;
        float landing, way, seconds;
    };
    // Both tanks stand clear of the three runs, which go from 250 to 450, from 720 back to 520 and
    // from 800 to 1150.
    MoveTo(me, 60);
    MoveTo(enemy, 1300);
    for (const Case& c : {Case{22, 250, 200, 2}, Case{23, 720, -200, 2}, Case{48, 800, 350, 3.5f}}) {
        SCOPED_TRACE(c.ammoId);
        FireAtGround(c.ammoId, c.landing);
        Shellik& roller = Landed();
        const float x = roller.Position().x;
        const float start = Time::Now();
        // Stops 0.1 seconds short of the end, so the roller must still be whole here.
        game.Wait(c.seconds - 0.1f);
        EXPECT_FALSE(roller.explided);
        EXPECT_FLOAT_EQ(roller.Position().y, kGround + static_cast<float>(roller.radius / 2));
        // Scales the measured run up to the full time: 190 units in 1.9 seconds count as 200 in 2.
        const float way = (roller.Position().x - x) / (Time::Now() - start) * c.seconds;
        EXPECT_NEAR(way, c.way, 1);
        const int blasts = Shellik::nn;
        // Leads from 0.1 seconds before the end to 0.05 after it, so exactly one blast has to fall
        // in between.
        game.Wait(0.15f);
        EXPECT_EQ(Shellik::nn, blasts + 1);
        ASSERT_TRUE(Settle());
    }
}

TEST_F(Wanderers, AChomperLeansWithASlopeAndIsFasterDownIt) {
    MoveTo(enemy, 1300);
    FireAtGround(48, 600);
    Shellik& chomper = Landed();
    const float top = chomper.Position().x;
    // Tilts the ground by 30 degrees around the point where the chomper landed, falling to the
    // right: 100 units further on it lies about 58 lower. Vertices at height zero or below stay
    // where they are.
    for (Vec2& point : TerrainManager::vertices) {
        if (point.y > 0) point.y = kGround - (point.x - top) * std::tan(30 * kRadiansPerDegree);
    }
    game.Wait(1);
    // On the flat this ammo covers 350 units in 3.5 seconds, or 100 a second. Here it covers 121.2
    // across, which is 140 measured along the 30 degree slope.
    EXPECT_NEAR(chomper.Position().x - top, 121.2, 4);
    EXPECT_NEAR(chomper.object().Rotation(), 330, 0.1);
}

TEST_F(Wanderers, FourDifferentChompersAllReachTheTankButAShieldStopsThem) {
    // The entries differ in their digits, so the sum 1234 shows that each one was spent once. With
    // the shooter's Damage at zero nothing else is mixed in.
    SetDamage(48, {1000, 200, 30, 4});
    me.Damage = 0;
    FireAtGround(48, kRightX - 250);
    game.Wait(1.7f);
    std::set<std::string> looks;
    for (const Shellik* chomper : Shells()) {
        // A chomper is told apart by the name of its active child that holds a "key", so four
        // names mean four different looks.
        for (const Object* look : chomper->look->children()) {
            if (look->IsActive() && look->Find("key")) looks.insert(look->name);
        }
    }
    EXPECT_EQ(looks.size(), 4u);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Lost(enemy), 1234);

    enemy.AddTankItem(LockType::Shield, 0, 0);
    FireAtGround(22, kRightX - 200);
    UntilItBlasts(Landed());
    // Lost keeps counting from the first volley, so an unchanged 1234 means that the shield took
    // the whole second blast.
    EXPECT_EQ(Lost(enemy), 1234);
}

TEST_F(Wanderers, TheWheelRollsThroughATankAndThrowsFifteenBlades) {
    SetDamage(63, std::vector(16, 10));
    me.Damage = 40;
    FireAtEnemy(63);
    Shellik& wheel = Landed();
    std::set<float> thrownAt;
    game.WaitFor([&] {
        for (const Shellik* blade : Shells()) {
            // Blades are counted by their start time, which only works because no two are thrown
            // in the same step.
            if (blade != &wheel && thrownAt.insert(blade->startTime).second) {
                // The shooter's 40 is shared among 16 entries with the fraction dropped, so a
                // blade carries 10 + 2.
                EXPECT_EQ(blade->Damage, 12);
            }
        }
        return wheel.explided;
    });
    EXPECT_EQ(thrownAt.size(), 15u);
    EXPECT_NEAR(Time::Now() - *thrownAt.begin(), 4, 0.1);
    // Ending more than 150 units beyond the enemy's place proves that the tank did not stop the
    // wheel.
    EXPECT_GT(wheel.Position().x, kRightX + 150);
}

// Leaving the field turns all that it carried into rage, so out there it must neither blast nor throw blades.
TEST_F(Wanderers, WhatRollsOffTheFieldIsWrittenOffAndDoesNothingMore) {
    const float edge = static_cast<float>(TerrainManager::mapWidth);
    SetDamage(22, {100});
    Row(22).rageMultiplier = 1;
    me.Damage = 0;
    FireAtGround(22, edge - 150);
    const int blasts = Shellik::nn;
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Shellik::nn, blasts);
    // The entry of 100 comes back whole as rage because the row's multiplier was set to 1.
    EXPECT_EQ(RageOf(me), 100);

    FireAtGround(63, edge - 60);
    const Shellik* wheel = &Landed();
    ASSERT_TRUE(game.WaitFor([&] { return wheel->Position().x > edge + 10; }));
    const float leftTheField = Time::Now();
    float lastThrow = 0;
    // The wheel may vanish during this wait, so its pointer is only compared here and no longer
    // followed.
    ASSERT_TRUE(game.WaitFor([&] {
        for (const Shellik* shell : Shells()) {
            if (shell != wheel) lastThrow = std::max(lastThrow, shell->startTime);
        }
        return Shells().empty();
    }));
    // At least one blade must have been thrown, or the check that none came after the edge would
    // prove nothing.
    EXPECT_GT(lastThrow, 0);
    EXPECT_LE(lastThrow, leftTheField);
}

TEST_F(Wanderers, TheSnakeBlastsAsItComesOutTheThirdTime) {
    MoveTo(enemy, 100);
    Fire(me, 59, 70, 30);
    Shellik& snake = *Shells().at(0);
    int dives = 0;
    bool under = false;
    game.WaitFor([&] {
        // The exchange stores the new state and returns the old one, so a dive counts once, in the
        // step that takes the snake more than 15 below the ground.
        const bool wasUnder = std::exchange(under, snake.Position().y < kGround - 15);
        dives += under && !wasUnder;
        return snake.explided;
    });
    EXPECT_EQ(dives, 3);
    EXPECT_NEAR(snake.Position().y, kGround + 15, 10);
}

TEST_F(Wanderers, TheMissileFindsTheEnemyWhereverItIsFired) {
    SetDamage(16, {10});
    me.Damage = 0;
    // The aims include one straight up and one of 125 degrees, away from the enemy, so the missile
    // has to turn round to hit.
    for (const Vec2 aim : {Vec2{45, 60}, Vec2{70, 110}, Vec2{90, 50}, Vec2{125, 45}, Vec2{30, 100}}) {
        const float before = Lost(enemy);
        Fire(me, 16, aim.x, aim.y);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Lost(enemy) - before, 10) << aim.x << " degrees, power " << aim.y;
    }
}

TEST_F(Wanderers, TheDeadWeightDropsOnceAndItsCarrierEarnsNoRage) {
    SetDamage(29, {100});
    me.Damage = 7;
    Fire(me, 29, 45, 110);
    ASSERT_TRUE(Settle());
    // The entry of 100 plus the shooter's 7 is one full hit; a second drop would show as a higher
    // loss.
    EXPECT_EQ(Lost(enemy), 107);
    EXPECT_EQ(RageOf(me), 0);
}

TEST_F(Wanderers, TheSoulGainsItsSecondEntryWithDistance) {
    // With 1360 as second entry each unit of distance adds one damage: 5 + 20 at the start and 705
    // after 680 units, where the scale is 0.7 + 0.9.
    SetDamage(62, {5, 1360});
    me.Damage = 20;
    FireAtEnemy(62);
    Shellik& soul = *Shells().at(0);
    UntilItBlasts(soul);
    const float way = Distance(me.Position(), soul.Position());
    EXPECT_NEAR(Lost(enemy), 25 + way, 1);
    EXPECT_NEAR(soul.object().scale.x, 0.7 + 1.8 * way / 1360, 0.03);
}

TEST_F(Wanderers, TheFlameSpendsEveryEntryOnWhatIsInRangeAndTheRestAsRage) {
    SetDamage(65, {10, 20, 30});
    Row(65).rageMultiplier = 0.5f;
    me.Damage = 7;
    Fire(me, 65, 60, 100);
    ASSERT_TRUE(Settle());
    // The shooter's 7 gives each of three entries 2, so they are worth 12, 22 and 32, and half of
    // each becomes rage when nobody is in range.
    EXPECT_EQ(RageOf(me), 6 + 11 + 16);

    MoveTo(enemy, kLeftX + 300);
    FireAtEnemy(65);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Lost(enemy), 12 + 22 + 32);
}

}  // namespace
