/*
 * Checks the ammo that works on or through the ground: grenades, diggers, builders, the mole, the
 * marker and the tombstone. Two measures carry most of it, the number of blasts since the fixture
 * was built and the height of the terrain under the first live shell. Shots at open ground hurt
 * nobody, so their damage ends up as rage and can be added up exactly. The timed tests wait for a
 * given blast first and then measure from that moment.
 */
#include "battle/field/terrain/ground.h"
#include "battle/field/terrain/terrain_manager.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "tests/support/firing_range_test.h"

namespace {

constexpr float kOpenGround = 680;

class GroundWeapons : public FiringRangeTest {
protected:
    // The built-in row of the plasma grenade has entries to spare.
    GroundWeapons() { SetDamage(66, {48, 13, 13, 13, 13, 13}); }

    // This needs a live shell, since at(0) throws when the list is empty, so a reading also shows
    // that the shell outlived its blast.
    static float GroundUnderShell() { return GroundAt(Shells().at(0)->Position().x); }
    // Shellik::nn is a static counter that runs on across tests, hence the difference from its
    // value at the start.
    int Blasts() const { return Shellik::nn - blastsBefore_; }
    void UntilBlast(int count) {
        ASSERT_TRUE(game.WaitFor([&] { return Blasts() >= count; }));
    }

private:
    const int blastsBefore_ = Shellik::nn;
};

struct Pattern {
    int ammoId;
    int blasts;
    int tankDamageSpent;  // of 119: each kind shares it out by its own divisor and drops the rest
};

class BlastPatterns : public GroundWeapons, public testing::WithParamInterface<Pattern> {};

// A blast that hurts nobody turns its damage into rage, which so adds up all that the shot carried.
TEST_P(BlastPatterns, SpendEveryEntryOnceAndShareOutTheTankDamage) {
    const Pattern pattern = GetParam();
    GameBullet& row = Row(pattern.ammoId);
    row.rageMultiplier = 1;
    // Doubling values make a skipped or repeated entry show in the sum, and the tank damage of 119
    // is too small to pass for one. Up to 21 entries the total, 2,097,151,000, still fits a 32-bit
    // int.
    for (int i = 0; i < Count(row.Damage); ++i) row.Damage[i] = 1000 << i;
    me.Damage = 119;
    FireAtGround(pattern.ammoId, kOpenGround);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Blasts(), pattern.blasts);
    EXPECT_EQ(RageOf(me), row.TotalDamage() + pattern.tankDamageSpent);
}

// Ammo 2 spends 119 / 5 = 23 on each of its 5 blasts, which is 115 in all. Ammo 56 loses nothing
// to rounding although it blasts 6 times.
INSTANTIATE_TEST_SUITE_P(Ammo, BlastPatterns,
                         testing::Values(Pattern{2, 5, 115}, Pattern{7, 3, 117}, Pattern{9, 15, 105},
                                         Pattern{11, 4, 116}, Pattern{15, 5, 115}, Pattern{19, 5, 115},
                                         Pattern{21, 10, 110}, Pattern{42, 1, 119}, Pattern{46, 1, 119},
                                         Pattern{53, 12, 108}, Pattern{56, 6, 119}, Pattern{66, 6, 114}),
                         [](const auto& test) { return std::to_string(test.param.ammoId); });

class DirectHit : public GroundWeapons, public testing::WithParamInterface<int> {};

TEST_P(DirectHit, DealsAFairShareOfTheCardsFigure) {
    FireAtEnemy(GetParam());
    ASSERT_TRUE(Settle());
    // A direct hit need not land every blast, so 45 percent of the row's total is enough.
    EXPECT_GE(Lost(enemy), 0.45f * static_cast<float>(Row(GetParam()).TotalDamage()));
}

INSTANTIATE_TEST_SUITE_P(Ammo, DirectHit, testing::Values(2, 7, 9, 11, 15, 19, 21, 42, 46, 53, 56, 58, 66),
                         testing::PrintToStringParamName());

TEST_F(GroundWeapons, ThePlasmaGrenadeHurtsHalfASecondAfterItSticks) {
    FireAtEnemy(66);
    UntilBlast(1);
    // The first blast is counted when the grenade sticks, while the damage follows between 0.4 and
    // 0.55 seconds later.
    game.Wait(0.4f);
    EXPECT_EQ(Lost(enemy), 0);
    game.Wait(0.15f);
    EXPECT_GT(Lost(enemy), 0);
}

TEST_F(GroundWeapons, ThePotLivesLongEnoughToDigItsCrater) {
    FireAtGround(56, kOpenGround);
    UntilBlast(1);
    game.Wait(0.3f);
    EXPECT_LT(GroundUnderShell(), kGround - 12);
}

TEST_F(GroundWeapons, TheDiggerHopsTwiceAsHardBeforeItsLastBlastAndTheBuilderRaisesAHill) {
    FireAtGround(2, kOpenGround);
    for (int blast = 1; blast <= 4; ++blast) {
        UntilBlast(blast);
        game.Wait(0.05f);
        // The velocity is read 0.05 seconds after the blast: about 180 upwards after the first
        // three and 380 after the fourth, which leads to the fifth and last.
        EXPECT_NEAR(Shells().at(0)->object().Require<RigidBody>().velocity.y, blast < 4 ? 180 : 380, 20);
    }
    EXPECT_LT(GroundUnderShell(), kGround - 50);
    ASSERT_TRUE(Settle());

    // The hill is raised at 820, away from the crater just dug at 680.
    FireAtGround(19, 820);
    // The digger's five blasts are already in the count, so 10 stands for the builder's fifth.
    UntilBlast(10);
    EXPECT_GT(GroundUnderShell(), kGround + 50);
}

TEST_F(GroundWeapons, TheMoleCrossesAHillInAStraightLineAndBlastsWhereItComesOut) {
    for (Vec2& point : TerrainManager::vertices) {
        if (point.x >= 600 && point.x <= 760) point.y = 600;
    }
    // Moving the vertices changes the outline only; the refresh carries the hill over to what the
    // shell collides with.
    World::Find("Terrain")->Require<PolygonTester>().Refresh();
    Fire(me, 58, 20, 100);
    const Shellik& mole = *Shells().at(0);
    const RigidBody& body = mole.object().Require<RigidBody>();
    game.WaitFor([&] { return mole.Position().x > 620; });
    const Vec2 velocity = body.velocity;
    // A power of 100 launches at 740, and inside the hill the mole moves at half of that.
    EXPECT_NEAR(velocity.x, 740 * Vec2::FromDegrees(20).x / 2, 2);
    game.WaitFor([&] { return mole.Position().x > 720; });
    // Exact equality holds only if neither gravity nor the terrain acts on the mole on its way
    // through.
    EXPECT_EQ(body.velocity, velocity);
    UntilBlast(1);
    // The raised ground ends at 760, so the blast comes just past the far slope.
    EXPECT_NEAR(mole.Position().x, 780, 20);
}

// Its flares are written off as wasted when it goes, so it must not also flare out there.
TEST_F(GroundWeapons, ALavaBlobThrownOffTheFieldFlaresNoMore) {
    SetDamage(53, std::vector(12, 100));
    Row(53).rageMultiplier = 1;
    me.Damage = 0;
    FireAtGround(53, kOpenGround);
    // Waits for the moment when the shot has split into three blobs that still hold four entries
    // each, before the first flare.
    ASSERT_TRUE(game.WaitFor([] {
        const auto shells = Shells();
        return shells.size() == 3 &&
               std::ranges::all_of(shells, [](const Shellik* blob) { return blob->Damages.size() == 4; });
    }));
    ASSERT_EQ(Blasts(), 0);
    Shells().at(0)->object().SetPosition({-50, 600});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Blasts(), 8);
    // The two blobs left on the field flare 8 times at 100 without hurting anyone, and the lost
    // one hands over its 4 unspent entries: 800 + 400 = 1200.
    EXPECT_EQ(RageOf(me), 8 * 100 + 4 * 100);
}

TEST_F(GroundWeapons, AMarkerThatNeverSettlesStillCallsTheAircraftEvenToTheFarEndOfAWideMap) {
    TerrainManager::mapWidth = 2000;
    Fire(me, 7, 80, 60);
    game.Wait(0.2f);
    Object& marker = Shells().at(0)->object();
    marker.SetPosition({1700, 700});
    // With a steady drift and no gravity the marker neither lands nor comes to rest, so the
    // aircraft cannot depend on either.
    marker.Require<RigidBody>().velocity = {3, 0};
    marker.Require<RigidBody>().gravityScale = 0;
    ASSERT_TRUE(game.WaitFor([] { return Shells().size() == 3; }));
    // The position lies 60 beyond the marker, which is possible at 1700 only because the map was
    // widened to 2000.
    EXPECT_NEAR(Shells().at(1)->Position().x, 1760, 5);
    EXPECT_TRUE(Settle());
}

TEST_F(GroundWeapons, TheTombstoneBlastsOnceAndItsRubbleIsNoShell) {
    FireAtGround(46, kOpenGround);
    ASSERT_TRUE(Settle());
    // The rubble has to outlast this wait; being scenery, it does not keep the shot open, so
    // Settle returned before it.
    game.Wait(22);
    Object* rubble = World::Find("rubble");
    ASSERT_NE(rubble, nullptr);
    EXPECT_NEAR(rubble->Position().y, GroundAt(rubble->Position().x), 30);
    // Removing the tombstone's whole object must not set off a second blast or lower the shell
    // count below zero.
    rubble->parent()->Destroy();
    game.Step();
    EXPECT_EQ(Blasts(), 1);
    EXPECT_EQ(Shellik::BulletCount, 0);
}

}  // namespace
