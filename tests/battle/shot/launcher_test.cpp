/*
 * Checks how a shot is turned into shells: their number, direction, power, timing and damage, and
 * the effects of ammo that needs no shell. The tests write damage rows and level multipliers into
 * the shared cache, fire, and then read the shells that appear in the scene. Shellik::BulletCount
 * runs alongside as the number of shots or shells still open, and it has to return to zero even
 * when a salvo is cut short or its row is empty.
 */
#include "battle/shot/launcher.h"

#include <set>

#include "battle/field/tank/tank_layout.h"
#include "battle/weapons/weapon_table.h"
#include "engine/core/time.h"
#include "tests/support/firing_range_test.h"

namespace {

using testing::ElementsAre;

// A shell as it left the barrel.
struct Fired {
    // The angle is relative to the barrel's kAngle, and the seconds count from the moment of
    // firing.
    float seconds, angle, power;
    int damage;
};

class Launcher : public FiringRangeTest {
protected:
    static constexpr float kAngle = 80;
    static constexpr float kPower = 90;

    std::vector<Fired> Watch(int ammoId, int level = 1) {
        const float start = Time::Now();
        Fire(me, ammoId, kAngle, kPower, level);
        std::vector<Fired> fired;
        std::vector<Ref<Shellik>> seen;
        // The window has to outlast the slowest pattern, ammo 50, whose shell comes at 2.7 seconds
        // with a tolerance of 0.11.
        while (Time::Now() - start < 2.9f) {
            for (Shellik* shell : Shells()) {
                // A shell is recorded on the first frame it is seen, so its launch values are
                // taken once however long it flies.
                if (Holds(seen, shell)) continue;
                seen.emplace_back(shell);
                fired.push_back({shell->startTime - start, shell->_shotForce.Degrees() - kAngle,
                                 shell->_shotForce.Length() / 370, shell->Damage});
            }
            game.Step();
        }
        return fired;
    }
};

// The tank damage is split evenly over the shells and the remainder dropped: 32 over 3 shells adds
// 10 to each, over 10 shells adds 3. Ammo 47 and 49 fire in left and right pairs but take their
// damage entries side by side, which is why 406 comes before 306.
struct Pattern {
    int ammoId;
    std::vector<float> offsets;
    std::vector<float> powers;  // one for all, or one each
    std::vector<int> damages;   // from the list 100, 200, ... and a tank damage of 32
    float lastShellAt;
};

class LauncherPattern : public Launcher, public testing::WithParamInterface<Pattern> {};

TEST_P(LauncherPattern, AimsTimesAndLoadsEachShell) {
    const Pattern& pattern = GetParam();
    SetDamage(pattern.ammoId, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000});
    me.Damage = 32;

    const auto fired = Watch(pattern.ammoId);

    ASSERT_EQ(fired.size(), pattern.offsets.size());
    for (std::size_t i = 0; i < fired.size(); ++i) {
        EXPECT_NEAR(fired[i].angle, pattern.offsets[i], 0.01) << "shell " << i;
        // The modulo lets a list with a single power serve for all the shells of the pattern.
        EXPECT_NEAR(fired[i].power, pattern.powers[i % pattern.powers.size()], 0.01) << "shell " << i;
        EXPECT_EQ(fired[i].damage, pattern.damages[i]) << "shell " << i;
    }
    EXPECT_NEAR(fired.back().seconds, pattern.lastShellAt, 0.11);
}

const std::vector<int> kTenths{103, 203, 303, 403, 503, 603, 703, 803, 903, 1003};
const Pattern kPatterns[] = {
    {1, {2.94f, 4.76f, 4.76f, 2.94f, 0, -2.94f, -4.76f, -4.76f, -2.94f, 0}, {90}, kTenths, 0.81f},
    {3, {0, 5, -5}, {90}, {110, 210, 310}, 0},
    {4, {0, -3.5f, -7, 3.5f, 7}, {90}, {106, 206, 306, 406, 506}, 0},
    {18, {0, 0, 0, 0, 0, 0}, {90}, {105, 205, 305, 405, 505, 605}, 0},
    {24,
     {0, 8.4f, 3.9f, 2.4f, 9, 5.1f, 1.8f, 6, 3.6f, 0.9f},
     {93, 93.6f, 85.6f, 91.6f, 87.4f, 89, 93.2f, 90, 90.6f, 87.8f},
     kTenths,
     0},
    {25, {0}, {200}, {132}, 0},
    {26, {0, -1, 2}, {200}, {110, 210, 310}, 0.45f},
    {28, {-2.5f, -2, -1.5f, -1, -0.5f, 0, 0.5f, 1, 1.5f, 2}, {200}, kTenths, 0.45f},
    {45, {0, 0}, {90}, {116, 216}, 0.5f},
    {47, {0, -3, 3, -6, 6}, {90, 93, 87, 96, 84}, {106, 206, 406, 306, 506}, 0.8f},
    {48, {0, 0, 0, 0}, {90}, {108, 208, 308, 408}, 1.5f},
    {49, {0, -1, 1, -2, 2}, {100, 101, 99, 102, 98}, {106, 206, 406, 306, 506}, 0.2f},
    {50, {0}, {90}, {132}, 2.7f},
};
INSTANTIATE_TEST_SUITE_P(Ammo, LauncherPattern, testing::ValuesIn(kPatterns),
                         [](const auto& test) { return std::to_string(test.param.ammoId); });

TEST_F(Launcher, TheLargestShellLeavesEveryTankWithoutTouchingIt) {
    float largest = 0;
    for (const auto& row : WeaponTable()) {
        // Parts, whose ids start at PartOf(0), and trigger bodies are left out of the search for
        // the largest radius.
        if (row.first < PartOf(0) && !row.second.body.trigger) largest = std::max(largest, row.second.body.radius);
    }
    for (const int tankId : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 50, 51}) {
        auto& tank = Instantiate<TankController>(BattleTank(tankId), {680, kGround});
        tank.Init(MuzzleFlashes());
        for (int angle = 0; angle <= 180; angle += 5) {
            tank.SetAngle(static_cast<float>(angle));
            ASSERT_FALSE(Physics::OverlapCircle(tank.GetGunPosition(), largest, Layers(PlayerLayer)))
                << "tank " << tankId << " at " << angle;
        }
        // The next tank is placed on the same spot, so this one has to be out of the physics scene
        // or it would be found by the overlap test.
        tank.object().SetActive(false);
    }
}

TEST_F(Launcher, TheLevelScalesTheAmmoButNotTheTank) {
    SharedInfo::cache.updateAmmoValues = {{1, 1, 1, 1}, {2, 1.1f, 2, 3}};
    me.Damage = 20;
    SetDamage(5, {15});
    SetDamage(14, {15, 7});
    Row(5).type = Row(14).type = AmmoType::Ligh;

    Fire(me, 5, kAngle, kPower, 2);
    Fire(me, 14, kAngle, kPower, 2);
    Fire(me, 5, kAngle, kPower, -3);
    Fire(me, 999, kAngle, kPower, 2);  // unknown: a fire shot, without a multiplier of its own

    const auto shells = Shells();
    ASSERT_EQ(shells.size(), 4u);
    // The multiplier applies to the ammo alone and the fraction is dropped: 15 x 1.1 gives 16,
    // plus 20 from the tank makes 36.
    EXPECT_EQ(shells[0]->Damage, 36);
    // With several entries the tank damage travels separately, and each entry is cut to a whole
    // number: 7 x 1.1 stays 7.
    EXPECT_THAT(shells[1]->Damages, ElementsAre(16, 7));
    EXPECT_EQ(shells[1]->TankDamage, 20);
    // There is no multiplier for level -3, so the base damage stands: 15 + 20 = 35.
    EXPECT_EQ(shells[2]->Damage, 35);
    EXPECT_EQ(shells[3]->Damage, 35);
}

TEST_F(Launcher, TheDevelopersStreamIsThirtyBareShells) {
    SetDamage(0, {7});
    me.Damage = 50;
    const auto fired = Watch(100);
    ASSERT_EQ(fired.size(), 30u);
    // The damage is that of row 0 alone; the tank's 50 is not added.
    EXPECT_EQ(fired.back().damage, 7);
}

TEST_F(Launcher, AShotFiredIntoAStreamRestartsItWithItsOwnDrops) {
    SetDamage(1, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000});
    SetDamage(6, {7});
    std::vector<Ref<Shellik>> seen;
    std::vector<int> damages;
    std::set<int> dropSizes;  // of the blasts of all but the grenade
    const auto watch = [&](float seconds) {
        for (const float end = Time::Now() + seconds; Time::Now() < end; game.Step()) {
            for (Shellik* shell : Shells()) {
                if (Holds(seen, shell)) continue;
                seen.emplace_back(shell);
                damages.push_back(shell->Damage);
                if (shell->Damage != 7) dropSizes.insert(shell->radius);
            }
        }
    };
    Fire(me, 1, kAngle, kPower);
    watch(0.2f);
    Fire(me, 6, kAngle, kPower);
    // The stream's last drop comes 0.81 seconds after it starts, so 1.2 seconds cover a complete
    // restart.
    watch(1.2f);

    // This has to stop the test on failure, because the ranges below start from the grenade's
    // position and step past it.
    ASSERT_THAT(damages, testing::Contains(7).Times(1));
    const auto grenade = std::ranges::find(damages, 7);
    EXPECT_THAT(std::vector(damages.begin(), grenade), testing::Each(testing::AnyOfArray(Row(1).Damage)));
    // The restart runs through the ten entries from the first one again, whatever the interrupted
    // stream had already spent.
    EXPECT_THAT(std::vector(grenade + 1, damages.end()), testing::ElementsAreArray(Row(1).Damage));
    EXPECT_EQ(dropSizes.size(), 1u);
}

TEST_F(Launcher, TheNukeHoldsTheShotOpenThroughItsSirens) {
    Fire(me, 50, kAngle, kPower);
    game.Wait(2.5f);
    EXPECT_TRUE(Shells().empty());
    // The shot counts as open before its shell exists, so the turn cannot end during the sirens.
    EXPECT_EQ(Shellik::BulletCount, 1);

    // Destroying the tank cuts the shot off before its shell appears at 2.7 seconds, and the count
    // must still be given back.
    me.object().Destroy();
    game.Wait(1);
    EXPECT_EQ(Shellik::BulletCount, 0);
}

TEST_F(Launcher, AShortOrMissingRowNeverLeavesTheShotOpen) {
    for (const int id : {1, 4, 13, 17, 28, 34, 40, 47, 50, 60}) {
        SetDamage(id, {});
        FireAtEnemy(id);
        ASSERT_TRUE(Settle()) << id;
    }
    EXPECT_EQ(Lost(enemy), 0);

    SharedInfo::cache.AllBulletsInfo.clear();
    FireAtEnemy(50);
    // With the whole table gone the shot is not opened at all, so the count is zero without any
    // waiting.
    EXPECT_EQ(Shellik::BulletCount, 0);
}

TEST_F(Launcher, AmmoThatActsOnTheOwnTank) {
    SharedInfo::cache.updateAmmoValues = {{2, 1.5f, 1.5f, 1.5f}};
    me.Damage = 30;
    me.SetHealth(1000);
    for (const int id : {43, 44, 57}) {
        SetDamage(id, {id == 57 ? 100 : 200});
        Row(id).type = AmmoType::Ligh;
    }

    Fire(me, 44, kAngle, kPower, 2);
    // The level scales the ammo's 200 to 300 and the tank adds 30, giving 1330; ammo 57 then adds
    // 100 x 1.5 + 30 = 180.
    EXPECT_EQ(me.health(), 1330);
    Fire(me, 57, kAngle, kPower, 2);
    EXPECT_EQ(me.health(), 1510);
    Fire(me, 39, kAngle, kPower);
    EXPECT_TRUE(me.hasShield);
    EXPECT_EQ(Shellik::BulletCount, 0);

    Fire(me, 43, kAngle, kPower, 2);
    // Only 200 + 30 is added here, without the 1.5.
    EXPECT_EQ(me.health(), 1740) << "the teleport's heal ignores the level";
    me.SetOil(0);
    Fire(me, 35, kAngle, kPower);
    EXPECT_EQ(me.Oil(), me.MaxOil);
    // Unlike the heals and the shield above, the teleport and the oil refill each keep a shot open
    // after Fire returns.
    EXPECT_EQ(Shellik::BulletCount, 2);
}

TEST_F(Launcher, TheRageShotIsWorthItsLevelAndEarnsNoRage) {
    me.Damage = 30;
    FireAt(me, kRageAmmoId, Centre(enemy), 3);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Lost(enemy), 1800);

    Fire(me, kRageAmmoId, 140, 100, 3);
    Fire(me, kRageAmmoId, 140, 100, 99);
    // A level outside the rage table still fires a shell, but one that carries no damage.
    EXPECT_EQ(Shells().back()->Damage, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(RageOf(me), 0);
}

}  // namespace
