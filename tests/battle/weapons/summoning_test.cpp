/*
 * Checks what some ammo leaves on the field: guns that shoot again in later turns and portals that
 * wait for the next shot phase. LossesByTurn places a gun, lets the shot settle and plays turns
 * until no interactable object is left, noting the loss of each turn. The portals are looked up
 * through VoidPortalObject's own list, which has to be empty again once a new battle is staged.
 */
#include "battle/shot/field_object.h"
#include "battle/weapons/summoning/void_portal.h"
#include "tests/support/firing_range_test.h"

namespace {

class Summoning : public FiringRangeTest {
protected:
    // What the enemy loses in the turn of the shot and in each later one, for as long as the gun stays.
    std::vector<float> LossesByTurn(int ammoId, float x) {
        FireAtGround(ammoId, x);
        EXPECT_TRUE(Settle());
        std::vector<float> losses{Lost(enemy)};
        // The limit ends the loop for a gun that never leaves; the list is then longer than a test
        // expects, and the comparison fails.
        while (!InBattleInteractableObject::All().empty() && losses.size() < 6) {
            const float before = Lost(enemy);
            EXPECT_TRUE(PlayTurn());
            losses.push_back(Lost(enemy) - before);
        }
        return losses;
    }
};

TEST_F(Summoning, TheMinigunFiresHalfItsListInEachOfTwoTurns) {
    std::vector<int> damages(10, 1);
    damages.resize(20, 100);
    SetDamage(32, damages);
    me.Damage = 59;
    // The shooter's 59 gives each of 20 entries 2, so ten shots cost 10 * 3 in the first turn and
    // 10 * 102 in the second.
    EXPECT_THAT(LossesByTurn(32, kRightX - 250), testing::ElementsAre(30, 1020));
}

TEST_F(Summoning, TheDroneFiresItsFirstEntryForThreeTurns) {
    SetDamage(31, {5, 1000});
    me.Damage = 59;
    // The same loss in each turn shows that the second entry is never used, as its 1000 would
    // stand out at once.
    EXPECT_THAT(LossesByTurn(31, kRightX - 250), testing::ElementsAre(60, 60, 60));
}

TEST_F(Summoning, AGunWithNobodyInReachHoldsItsFireAndStillLeaves) {
    enemy.object().SetPosition({1300, kGround});
    EXPECT_THAT(LossesByTurn(31, 600), testing::ElementsAre(0, 0, 0));
    EXPECT_EQ(RageOf(me), 0);
}

TEST_F(Summoning, TheSameTurnAnnouncedTwiceCountsOnce) {
    FireAtGround(31, kRightX - 250);
    ASSERT_TRUE(Settle());
    // Announces the turn by hand before PlayTurn does. This gun leaves after two played turns, so
    // counting this one twice would already remove it.
    InBattleInteractableObject::All().at(0)->NextMove(2);
    ASSERT_TRUE(PlayTurn());
    EXPECT_EQ(InBattleInteractableObject::All().size(), 1u);
}

TEST_F(Summoning, APortalHurtsOnlyWhenTheNextShotPhaseBegins) {
    SetDamage(67, {100, 5000});
    me.Damage = 7;
    FireAtEnemy(67);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Lost(enemy), 0);
    EXPECT_TRUE(VoidPortalObject::AnyInRange(enemy.Position()));
    Object& portal = VoidPortalObject::lists.at(0)->object();
    const Vec2 centre = portal.Position();
    portal.SetPosition({700, 300});
    // The reach is 100 units with the edge itself left out: from 700, 799.9 is inside and 800 is
    // not.
    EXPECT_TRUE(VoidPortalObject::AnyInRange({799.9f, 300}));
    EXPECT_FALSE(VoidPortalObject::AnyInRange({800, 300}));
    // The portal has to be back over the enemy before the phase begins, or the damage below would
    // miss.
    portal.SetPosition(centre);

    BeginNextShotPhase();
    EXPECT_EQ(Lost(enemy), 107);
    EXPECT_FALSE(VoidPortalObject::AnyInRange(enemy.Position()));
}

TEST_F(Summoning, TwoPortalsSlowATankToAThirdAndDoNotOutliveTheBattle) {
    const auto stride = [&] {
        const float from = enemy.Position().x;
        enemy.MoveRight();
        return std::abs(enemy.Position().x - from);
    };
    const float free = stride();
    ASSERT_GT(free, 0);
    FireAtEnemy(67);
    FireAtEnemy(67);
    ASSERT_TRUE(Settle());
    // One step is measured before and after, and both portals must count, since the step shrinks
    // to a third.
    EXPECT_NEAR(stride(), free / 3, 0.01);

    game.Stage([](Object&) {});
    EXPECT_TRUE(VoidPortalObject::lists.empty());
}

}  // namespace
