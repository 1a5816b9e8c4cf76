#include "battle/field/objects/battle_object.h"
#include "battle/field/objects/gift.h"
#include "battle/field/objects/gift_layout.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "tests/support/battlefield.h"

namespace {

// A crate at each end and a watchtower in the middle.
class Objects : public BattlefieldTest {
protected:
    void Stage(std::vector<BattleObjectGift> gifts, int arena = 3) { StageBattlefield(2, std::move(gifts), arena); }
    static BattleObjectController& At(int index) { return *TerrainManager::battleObjects.at(index); }
};

TEST_F(Objects, WearDownThenBreakIntoPiecesThatGoAway) {
    Stage({}, 6);
    BattleObjectController& crate = At(2);
    EXPECT_EQ(crate.object().Position(), (Vec2{1310, GroundAt(1310)}));
    EXPECT_FALSE(crate.healthBar->IsActive());

    crate.DecreaseHealth(10, "a");
    EXPECT_FLOAT_EQ(crate.Health, 40);
    EXPECT_TRUE(crate.healthBar->IsActive());
    EXPECT_FLOAT_EQ(crate.healthBar->WorldScale().x, 0.04f);  // although the crate is mirrored

    crate.DecreaseHealth(99, "a");
    EXPECT_TRUE(crate.exploded);
    EXPECT_EQ(crate.explodedPlayerId, "");
    EXPECT_FALSE(crate.gift);
    game.Wait(5);
    EXPECT_FALSE(Physics::OverlapPoint(crate.object().Position() + Vec2{0, 35}));
    EXPECT_FALSE(World::FindAll<BattleObjectSlice>().empty());
    game.Wait(21);
    EXPECT_TRUE(World::FindAll<BattleObjectSlice>().empty());
}

TEST_F(Objects, AGiftWaitsForTheBattleAndKeepsItsFirstWinner) {
    Stage({{0, "Gem", 3}, {0, "Damage", 2}});
    At(0).DecreaseHealth(40, "first");
    At(0).DecreaseHealth(40, "second");
    EXPECT_FALSE(At(0).exploded);
    EXPECT_EQ(At(0).explodedPlayerId, "first");

    At(0).Explode("first");
    game.Wait(4);
    const Object& gift = *At(0).gift;
    EXPECT_EQ(gift.Require<BattleObjectGiftController>().GiftId, "Damage2x");
    EXPECT_NEAR(gift.Position().y, GroundAt(gift.Position().x) + 25, 8);

    At(0).Collect("first");
    game.Wait(0.7f);
    EXPECT_GT(gift.Position().y, GroundAt(50) + 60);
    game.Wait(1);
    EXPECT_FALSE(At(0).gift);
}

TEST_F(Objects, AGiftThatNobodyWonFails) {
    Stage({{1, "Health", 300}});
    At(1).Collect(BattleObjectController::kNobody);
    game.Wait(0.2f);
    EXPECT_TRUE(At(1).exploded && At(1).Collected());
    EXPECT_EQ(At(1).gift->Require<Animator>().CurrentState(), "Failed");
    game.Wait(1.5f);
    EXPECT_FALSE(At(1).gift);
}

TEST(Gifts, OnlyTheSixKnownOnesHaveABody) {
    EXPECT_TRUE(GiftTemplate({0, "Damage", 1.5f}));
    EXPECT_TRUE(GiftTemplate({0, "Rage", 77}));
    EXPECT_FALSE(GiftTemplate({0, "Damage", 2.5f}));
    EXPECT_FALSE(GiftTemplate({0, "Metal", 2}));
}

}  // namespace
