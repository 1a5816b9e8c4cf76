/*
 * Covers a shell's end, whether by blast, by rest, by leaving the field or by timeout, and then
 * the blast area on its own. Damage that hurts no tank is turned into rage for the shooter at the
 * shooter's multiplier, so RageOf shows whether a shot was booked as a miss. The shell tests drop
 * shells without any launch force and let them fall, while the BlastArea tests create the area
 * directly and read its effects without waiting for a shell.
 */
#include "battle/flow/hud/damage_number.h"
#include "battle/weapons/weapon_table.h"
#include "engine/scene/world.h"
#include "tests/support/firing_range_test.h"

namespace {

class Shell : public FiringRangeTest {
protected:
    static constexpr int kPlain = 5;

    // The 0.5 is the rage multiplier, so a miss with the default damage of 100 is worth 50 rage.
    Shellik& Drop(Vec2 from, float damage = 100) {
        auto& shell = Instantiate<Shellik>(ShellTemplate(kPlain), from);
        shell.Shot({}, {me.Team, me.ID, 0.5f}, damage);
        return shell;
    }
};

TEST_F(Shell, LeavingTheFieldTurnsItsDamageIntoRageOnce) {
    Drop({1371, 500}, 30);
    Instantiate<Shellik>(ShellTemplate(kPlain), {-11, 500}).Shot({}, {2, enemy.ID, 1}, {10, 10, 10}, 7);
    Instantiate<Shellik>(ShellTemplate(kPlain), {600, 2600}).Shot({}, {2, "stranger", 1}, 50);

    game.Wait(0.9f);
    // A shell outside the field stays counted for about a second before it is written off, so the
    // count is checked on both sides of that moment.
    EXPECT_EQ(Shellik::BulletCount, 3);
    game.Wait(0.3f);
    EXPECT_EQ(Shellik::BulletCount, 0);
    // The left tank gets 30 x 0.5 = 15. For the right one the tank damage of 7 is shared over
    // three entries as 2 each, so (10 + 2) x 3 = 36. The unknown owner gets no entry.
    EXPECT_THAT(Shellik::newRageValue, testing::UnorderedElementsAre(std::pair("left", 15), std::pair("right", 36)));
}

TEST_F(Shell, BlastsAtItsLastBounceOrAtEveryOne) {
    for (const bool every : {false, true}) {
        const int before = Shellik::nn;
        Shellik& shell = Drop({every ? 600.f : 760.f, 600});
        shell.bounceCount = 3;
        // Without a crater the ground stays flat, so the blasts do not change the later bounces.
        shell.takhrib = 0;
        shell.ExplodeEveryBounce = every;
        shell.object().Require<Collider>().bounciness = 0.6f;
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Shellik::nn - before, every ? 3 : 1);
    }
}

TEST_F(Shell, FizzlesOutWhenItComesToRestWithBouncesLeft) {
    Drop({680, 320}).bounceCount = 50;
    game.Wait(1);
    EXPECT_EQ(Shellik::BulletCount, 0);
    // Coming to rest on the ground is not booked as a miss, unlike the shell stuck on a box in the
    // next test, which earns 50.
    EXPECT_EQ(RageOf(me), 0);
    EXPECT_EQ(GroundAt(680), kGround);
}

TEST_F(Shell, StuckOnSomethingElseIsGivenUpAsAMiss) {
    // The box holds the shell off the terrain, so neither a ground hit nor the edge of the field
    // ends it; the timeout between 19 and 21.5 seconds does.
    Instantiate([](Object& root) { root.Add<BoxCollider>(Vec2{200, 20}); }, {680, 400});
    Drop({680, 430});
    game.Wait(19);
    EXPECT_EQ(Shellik::BulletCount, 1);
    game.Wait(2.5f);
    EXPECT_EQ(Shellik::BulletCount, 0);
    EXPECT_EQ(RageOf(me), 50);
}

TEST_F(Shell, DigsACraterThatTanksSinkInto) {
    Shellik& shell = Drop({kRightX - 70, 330});
    shell.takhrib = 110;
    // The blast is kept tiny while the crater stays wide, since the two sizes are independent.
    shell.radius = 1;
    ASSERT_TRUE(Settle());
    EXPECT_LT(GroundAt(kRightX - 70), kGround - 50);
    EXPECT_NEAR(enemy.Position().y, GroundAt(kRightX), 3);
    // The height profile and the collider are separate, so this checks that the collider was cut
    // as well: a point 20 below the old surface is now free.
    EXPECT_FALSE(Physics::OverlapPoint({kRightX - 70, kGround - 20}, Layers(TerrainLayer)));
}

class BlastArea : public FiringRangeTest {
protected:
    // CheckCollision applies the damage, the lock and the rage at once, so callers can check them
    // without stepping the game.
    void Blast(Vec2 point, float radius, bool penetrate = false, int team = 1) {
        auto& area = Instantiate<CircleEfficient>(ImpactArea({}), point);
        area.Initial({team, me.ID, 0.5f}, radius, 100, {LockType::Shot, 1});
        area.CheckCollision(penetrate);
    }

    static std::vector<std::pair<int, bool>> Numbers() {
        std::vector<std::pair<int, bool>> numbers;
        for (const auto* number : World::FindAll<textmmeshtest>()) numbers.emplace_back(number->value, number->Red);
        return numbers;
    }

    static constexpr Vec2 kMiddle{680, kGround};
};

TEST_F(BlastArea, HurtsEveryTankInReachAlikeAndMarksOwnGoalsInRed) {
    me.damageMultiply = 1.5f;
    Blast(kMiddle, 400);
    // Team -1 with the player's id keeps the shooter's multiplier of 1.5 but is no longer an own
    // goal, so the third number is 150 and not red.
    Blast(Centre(me), 10, false, -1);
    EXPECT_EQ(Lost(me), 300);
    EXPECT_EQ(Lost(enemy), 150);
    EXPECT_TRUE(enemy.Lock_Shot());
    EXPECT_THAT(Numbers(), testing::ElementsAre(std::pair(150, true), std::pair(150, false), std::pair(150, false)));
    EXPECT_EQ(RageOf(me), 0);
}

TEST_F(BlastArea, AShieldStopsAllButAPenetratingBlastsDamage) {
    enemy.AddTankItem(LockType::Shield, 0, 0);
    Blast(Centre(enemy), 10);
    EXPECT_EQ(Lost(enemy), 0);
    EXPECT_TRUE(Numbers().empty());
    EXPECT_EQ(RageOf(me), 50);

    Blast(Centre(enemy), 10, true);
    EXPECT_EQ(Lost(enemy), 100);
    // The penetrating blast gets its damage past the shield, but not the lock that comes with it.
    EXPECT_FALSE(enemy.Lock_Shot());

    Blast(kMiddle, 400);
    EXPECT_EQ(RageOf(me), 50) << "one tank was hurt, even though the shielded one came after it";
}

TEST_F(BlastArea, PushesPropsAwayAndCountsAsAMiss) {
    const Object& prop = Instantiate(
        [](Object& root) {
            root.name = "obj1";
            root.layer = DebrisLayer;
            root.Add<CircleCollider>(5);
            root.Add<RigidBody>();
        },
        {680, 1400});
    // The blast and the prop are 400 apart at a height of 1400, within the radius of 420 and away
    // from the tanks.
    Blast({280, 1400}, 420);
    game.Wait(0.1f);
    EXPECT_NEAR(prop.Require<RigidBody>().velocity.x, 40000 * 0.6 * 0.02, 1);
    // A prop is no tank, so moving it does not count as a hit: 100 x 0.5 goes to rage.
    EXPECT_EQ(RageOf(me), 50);
}

}  // namespace
