/*
 * Pins down single kinds of ammo: what sets them off, what they pass through, how their damage is
 * divided and what they leave behind. A test fires, sometimes changes the live shell before the
 * game moves on, then steps until a condition holds and compares losses, rage, ground height or
 * blasts. The fixture counts blasts from a baseline, and since losses add up too, tests with
 * several shots compare against values read before each one. Whatever is read from Shells().at(0)
 * has to be read while that shell is still there, which is why it often comes before Settle.
 */
#include <map>
#include <numeric>

#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/firing_range_test.h"

namespace {

class ShellRules : public FiringRangeTest {
protected:
    int Blasts() const { return Shellik::nn - blastsBefore_; }
    // Seconds from now until it comes true.
    float TimeUntil(const std::function<bool()>& condition) {
        // The time is game time and moves in steps, so callers compare it with a tolerance. If the
        // condition never comes true the test fails here, but the elapsed time is still returned.
        const float start = Time::Now();
        EXPECT_TRUE(game.WaitFor(condition));
        return Time::Now() - start;
    }
    void Shield(TankController& tank) {
        tank.AddTankItem(LockType::Shield, 0, 0);
        game.Wait(1);
    }

private:
    // GoogleTest builds a new fixture for each test, so this baseline keeps the blasts of earlier
    // tests out of Blasts().
    const int blastsBefore_ = Shellik::nn;
};

TEST_F(ShellRules, TheGrenadeWaitsForItsFuseWhateverItHits) {
    FireAtEnemy(6);
    // Measured from the shot itself, so striking the tank on the way must not shorten the three
    // seconds.
    EXPECT_NEAR(TimeUntil([&] { return Blasts() > 0; }), 3, 0.08);
}

// Lost a moment before its fuse runs out, behind its own tank.
TEST_F(ShellRules, AGrenadeThatLeavesTheFieldNeverGoesOff) {
    Fire(me, 6, 100, 110);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Blasts(), 0);
}

TEST_F(ShellRules, TheFiveBounceGoesOffAtOnceOnATankButBouncesOnTheGround) {
    FireAtEnemy(51);
    game.WaitFor([&] { return Blasts() > 0; });
    // No bounce has been used up, so it was the tank that set it off and not the ground.
    EXPECT_EQ(Shells().at(0)->_bounce, 0);
    ASSERT_TRUE(Settle());

    Fire(me, 51, 85, 60);
    // The first shot accounts for one blast, so the second shot's is the one that takes the count
    // past 1.
    game.WaitFor([&] { return Blasts() > 1; });
    EXPECT_EQ(Shells().at(0)->_bounce, 5);
}

TEST_F(ShellRules, TheBounceBombSpendsOneEntryABounceAndShrinks) {
    // Four bounces may spend only the first four entries, which add up to 1234. The fifth is so
    // large that spending it could not be missed.
    SetDamage(13, {1000, 200, 30, 4, 50000});
    me.Damage = 19;
    Fire(me, 13, 84, 60);
    Shellik& bomb = *Shells().at(0);
    bomb.bounceCount = 4;
    // The radius is wide enough to reach the enemy from wherever the bomb bounces, so each of the
    // four blasts adds to the loss.
    bomb.radius = 2000;
    game.WaitFor([&] { return Blasts() == 4; });
    EXPECT_NEAR(bomb.object().scale.x, 0.85, 0.001);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Lost(enemy), 1234 + 4);
}

TEST_F(ShellRules, TheBasketballBlastsWhereItSettles) {
    Fire(me, 55, 60, 30);
    // So many bounces cannot run out first, which leaves coming to rest as the reason for the
    // single blast.
    Shells().at(0)->bounceCount = 1000;
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Blasts(), 1);
}

TEST_F(ShellRules, TheArrowDigsByItsRadius) {
    FireAtGround(12, 680);
    // With takhrib at zero the hole must come from somewhere else, as the name of the test says.
    Shells().at(0)->takhrib = 0;
    ASSERT_TRUE(Settle());
    EXPECT_LT(GroundAt(680), kGround - 15);
}

TEST_F(ShellRules, ThunderAndNukeHurtAndDigHalfASecondAfterTheyLand) {
    for (const int id : {64, 50}) {
        const int blasts = Blasts();
        const float lost = Lost(enemy);
        FireAtGround(id, kRightX - 70);
        game.WaitFor([&] { return Blasts() > blasts; });
        // The ground is measured right after the blast is counted and before the damage, so the
        // comparison below catches digging that happens later.
        const float x = Shells().at(0)->Position().x, ground = GroundAt(x);
        EXPECT_NEAR(TimeUntil([&] { return Lost(enemy) > lost; }), 0.5, 0.06) << id;
        ASSERT_TRUE(Settle());
        // The delayed harm must not be counted as a blast of its own.
        EXPECT_EQ(Blasts(), blasts + 1);
        EXPECT_LT(GroundAt(x), ground - 10) << id;
    }
}

TEST_F(ShellRules, ThunderLightsUpOnlyOnceItFalls) {
    Fire(me, 64, 90, 60);
    Object& shell = Shells().at(0)->object();
    const Object& shine = *shell.Find("shine");
    const RigidBody& body = shell.Require<RigidBody>();
    // Fired straight up, the shell is still climbing when its speed first drops below 100, so the
    // shine must be dark; at -20 it is falling and must be lit.
    game.WaitFor([&] { return body.velocity.y < 100; });
    EXPECT_FALSE(shine.IsActive());
    game.WaitFor([&] { return body.velocity.y < -20; });
    EXPECT_TRUE(shine.IsActive());
    ASSERT_TRUE(Settle());
}

TEST_F(ShellRules, StatusShellsLeaveTheirItem) {
    // The shooter's 12 gives each of the four entries 3: the hit costs 20 + 3 and the poison
    // carries 8 + 3 = 11.
    SetDamage(34, {20, 8, 8, 8});
    me.Damage = 12;
    const std::tuple<int, LockType, int, int> cases[] = {{34, LockType::Poison, 4, 11},
                                                         {33, LockType::MoveAndTarget, 2, 0},
                                                         {38, LockType::Shot, 2, 0},
                                                         {37, LockType::ResetTarget, 2, 0}};
    for (const auto& [id, type, turns, damage] : cases) {
        FireAtEnemy(id);
        ASSERT_TRUE(Settle());
        ASSERT_FALSE(enemy.tankItems.empty());
        const TankItems& item = enemy.tankItems.back();
        EXPECT_EQ(std::tuple(item.type, item.turnCount, item.damage), std::tuple(type, turns, damage)) << id;
        // Only the poison's own hit is checked. It is fired first, so the running total can be
        // compared with 23 directly.
        EXPECT_TRUE(id != 34 || Lost(enemy) == 23);
    }
}

TEST_F(ShellRules, TheShieldShellShieldsEvenAnOpponent) {
    // Builds the shell by hand instead of taking it from a weapon, so its radius and its start
    // beside the enemy are fixed by the test.
    const auto layout = [](Object& root) {
        root.Add<RigidBody>();
        root.Add<CircleCollider>(5);
        Shellik& shell = kind::Shielding(root);
        shell.impactPref = ImpactArea({});
        shell.radius = 120;
    };
    // The shell belongs to the shooter's team and still has to shield the other side's tank,
    // because that is the one within 120 units.
    Instantiate<Shellik>(layout, {kRightX - 100, 340}).Shot({}, {me.Team, me.ID}, 0);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(enemy.hasShield);
    EXPECT_FALSE(me.hasShield);
}

TEST_F(ShellRules, TheTeleportMovesItsTankAndHarmsNothing) {
    FireAtGround(43, 700);
    ASSERT_TRUE(Settle());
    EXPECT_NEAR(me.Position().x, 700, 20);
    EXPECT_EQ(Blasts(), 0);
}

TEST_F(ShellRules, OnlyLasersAndGhostsHurtThroughAShield) {
    Shield(enemy);
    for (const int id : {5, 18, 25, 27, 49, 60}) {
        const float before = Lost(enemy);
        FireAtEnemy(id);
        ASSERT_TRUE(Settle());
        // Only a rise over the loss before this shot counts, since harm done by an earlier id
        // stays in the total.
        EXPECT_EQ(Lost(enemy) > before, id == 27 || id == 49 || id == 60) << id;
    }
}

TEST_F(ShellRules, TheSniperSlipsThroughTheBubble) {
    Shield(enemy);
    FireAtEnemy(25);
    game.WaitFor([&] { return Blasts() > 0; });
    // A player collider within 4 units of the blast shows that the round got past the shield to
    // the tank, although the test above finds that it does no harm there.
    EXPECT_TRUE(Physics::OverlapCircle(Shells().at(0)->Position(), 4, Layers(PlayerLayer)));
}

TEST_F(ShellRules, ASniperRoundWithBouncesActsOnItsFirstHitOnly) {
    for (const bool everyBounce : {false, true}) {
        // Aimed 15 degrees downwards, the round meets the ground first. It has two bounces left,
        // yet it blasts once at most, and not at all without ExplodeEveryBounce.
        Fire(me, 25, -15, 100);
        Shells().at(0)->bounceCount = 2;
        Shells().at(0)->ExplodeEveryBounce = everyBounce;
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Blasts(), everyBounce ? 1 : 0);
    }
}

TEST_F(ShellRules, TheBeamChargesFirstAndIsWastedOnlyWhenItTouchesNothing) {
    SetDamage(27, {100});
    FireAtEnemy(27);
    // The 0.92 seconds run from the shot to the first loss, so they include the charging.
    EXPECT_NEAR(TimeUntil([&] { return Lost(enemy) > 0; }), 0.92, 0.05);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Lost(enemy), 100);
    EXPECT_EQ(RageOf(me), 0);

    Fire(me, 27, 70, 50);
    ASSERT_TRUE(Settle());
    // The same entry of 100 that earned nothing on a hit gives half its worth as rage on a miss.
    EXPECT_EQ(RageOf(me), 50);
}

TEST_F(ShellRules, ALaserBoltBlastsOnceFliesOnAndStillEarnsRage) {
    auto& bolt = Instantiate<Shellik>(ShellTemplate(49), Centre(enemy) - Vec2{200, 0});
    bolt.Shot(Shellik::LaunchForce({1, 0}, 1), {me.Team, me.ID, 0.5f}, 100);
    game.WaitFor([&] { return Blasts() > 0; });
    // Puts the bolt back in front of the tank for a second pass. The loss must stay at 100, while
    // the flight that follows still earns 100 * 0.5 as rage.
    bolt.object().SetPosition(Centre(enemy) - Vec2{200, 0});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Lost(enemy), 100);
    EXPECT_EQ(RageOf(me), 50);
}

TEST_F(ShellRules, RainbowAndGhostsSpareTheirOwnTankAndTheGround) {
    Fire(me, 18, 90, 30);
    // Straight down, so the ghosts meet their own tank and the ground at once.
    Fire(me, 60, -90, 30);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Blasts(), 0);

    FireAtEnemy(60);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Blasts(), 6);
}

TEST_F(ShellRules, EachGhostKeepsItsOwnPace) {
    // Indexed by volleyIndex. Only the order matters here: ghost 2 at -10 must be the slowest and
    // ghost 5 at 50 the fastest.
    constexpr float kOffsets[] = {0, 25, -10, 3, 45, 50};
    const Vec2 aim = Vec2::FromDegrees(45);
    Fire(me, 60, 45, 50);
    std::map<int, float> along;  // each ghost's way along the aim, by its place in the volley
    for (const float end = Time::Now() + 2; Time::Now() < end;) {
        game.Step();
        std::map<int, float> paces;
        for (const Shellik* ghost : Shells()) {
            const float way = Dot(ghost->Position(), aim);
            // A ghost seen for the first time has no earlier place to compare with. Without this
            // check the map would supply zero and give it a false pace.
            if (along.contains(ghost->volleyIndex)) paces[ghost->volleyIndex] = way - along[ghost->volleyIndex];
            along[ghost->volleyIndex] = way;
        }
        for (const auto& [slower, slowerPace] : paces) {
            for (const auto& [faster, fasterPace] : paces) {
                // Compares only ghosts that have a pace in this very step, so one that has already
                // gone is left out.
                if (kOffsets[slower] < kOffsets[faster]) {
                    ASSERT_LT(slowerPace, fasterPace) << "ghosts " << slower << " and " << faster;
                }
            }
        }
    }
    // Guards the loop above, which would pass without comparing anything if no ghosts had flown.
    EXPECT_EQ(along.size(), 6u);
}

TEST_F(ShellRules, TheBoomerangComesDownBehindItsTank) {
    Fire(me, 61, 72, 70);
    game.WaitFor([&] { return Blasts() > 0; });
    EXPECT_LT(Shells().at(0)->Position().x, kLeftX - 100);
}

TEST_F(ShellRules, DistanceAddsToTheLongShotAndTakesFromPointBlank) {
    me.Damage = 5;
    for (const int id : {40, 41}) {
        // With 1360 as second entry one unit of distance is worth one damage. At 400 units the
        // long shot costs 105 + 400 and point blank 105 + 960.
        SetDamage(id, {100, 1360});
        const float before = Lost(enemy);
        const int blasts = Blasts();
        FireAtEnemy(id);
        game.WaitFor([&] { return Blasts() > blasts; });
        const float distance = Distance(me.Position(), Shells().at(0)->Position());
        EXPECT_NEAR(Lost(enemy) - before, 105 + (id == 40 ? distance : 1360 - distance), 1.5) << id;
        ASSERT_TRUE(Settle());
    }
}

TEST_F(ShellRules, ClustersSplitOnceAndLeaveTheHarmToTheirParts) {
    SetDamage(14, {10, 20});
    SetDamage(17, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    me.Damage = 25;
    // The last part carries the last entry and its share of the shooter's 25, fractions dropped:
    // 20 + 25 / 2 = 32 and 100 + 25 / 10 = 102.
    for (const auto& [id, parts, force, lastDamage] : {std::tuple(14, 2, 12950, 32), std::tuple(17, 10, 9250, 102)}) {
        const int blasts = Blasts();
        FireAtGround(id, 680);
        game.WaitFor([] { return Shellik::BulletCount > 1; });
        // In the step of the split the parent is still counted along with its parts.
        EXPECT_EQ(Shellik::BulletCount, parts + 1);
        EXPECT_NEAR(Shells().back()->_shotForce.Length(), force, 1);
        EXPECT_EQ(Shells().back()->Damage, lastDamage);
        ASSERT_TRUE(Settle());
        // The parent adds no blast, so the difference is exactly the number of parts.
        EXPECT_EQ(Blasts() - blasts, parts);
    }
}

TEST_F(ShellRules, FireworksShareTheirListAmongRocketsAndSparks) {
    me.Damage = 100;
    // The shooter's 100 is split over the whole list: 100 / 30 gives 3 and 100 / 20 gives 5.
    for (const auto& [id, sparks, tankShare] : {std::tuple(8, 30, 3), std::tuple(30, 20, 5)}) {
        std::vector<int> damages(sparks);
        std::iota(damages.begin(), damages.end(), 1);
        SetDamage(id, damages);
        FireAtGround(id, 680);
        // Also stops when no shell is left, so sparks that never reach the full number fail on the
        // empty list below and not by running out of time.
        ASSERT_TRUE(
            game.WaitFor([&, sparks = sparks] { return Shellik::BulletCount == 0 || Shellik::BulletCount == sparks; }));
        std::vector<int> carried;
        // Taking off the share leaves the bare entries, which must come out complete and in the
        // order of the list.
        for (const Shellik* spark : Shells()) carried.push_back(spark->Damage - tankShare);
        EXPECT_EQ(carried, damages);
        ASSERT_TRUE(Settle());
    }
}

// The fist springs straight up from where the shell lands on the tank, and falls back on it.
TEST_F(ShellRules, TheBigPunchsFistComesDownWhereTheShellLanded) {
    FireAtEnemy(42);
    const Ref<Shellik> shell = Shells().at(0);
    // The shell can be gone by the time this is asked, so the reference is tested before it is
    // followed.
    game.WaitFor([&] { return !shell || shell->explided; });
    const float landed = Shells().at(0)->Position().x;
    // The half second without a blast shows that landing alone does not set one off; that waits
    // for the fist.
    EXPECT_GT(TimeUntil([&] { return Blasts() > 0; }), 0.5f);
    EXPECT_NEAR(Shells().at(0)->Position().x, landed, 30);
    EXPECT_GT(Lost(enemy), 0);
}

TEST_F(ShellRules, TheAreaStrikePoundsTenTimesInTwoSeconds) {
    SetDamage(10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    me.Damage = 29;
    FireAtGround(10, 750);
    Shells().at(0)->radius = 280;
    game.WaitFor([&] { return Blasts() > 0; });
    EXPECT_NEAR(TimeUntil([] { return Shellik::BulletCount == 0; }), 2, 0.1);
    // The entries add up to 55, and the shooter's 29 gives each of the ten strikes 2 more, hence
    // 20.
    EXPECT_EQ(Lost(enemy), 55 + 20);
}

}  // namespace
