/*
 * Checks how the crates and the watchtower lose health, break into pieces and hand their gifts to
 * a winner. A test stages map 2 with its own list of gifts, then picks objects by index from the
 * static list in TerrainManager, so Stage has to run before At. Damage and Collect act at once,
 * while pieces, gifts and icons need game time, which is why waits stand between an action and
 * what is expected of it. The last test does without a battlefield and asks GiftTemplate directly.
 */
#include "battle/field/objects/battle_object.h"
#include "battle/field/objects/gift.h"
#include "battle/field/objects/gift_layout.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/weapon_table.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "tests/support/battlefield.h"
#include "tools/harness/stages/proving_ground.h"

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

    // The crate has 50 health in this arena: 10 off leaves 40, and the 99 that follows is more
    // than is left.
    crate.DecreaseHealth(10, "a");
    EXPECT_FLOAT_EQ(crate.Health, 40);
    EXPECT_TRUE(crate.healthBar->IsActive());
    EXPECT_FLOAT_EQ(crate.healthBar->WorldScale().x, 0.04f);  // although the crate is mirrored

    crate.DecreaseHealth(99, "a");
    EXPECT_TRUE(crate.exploded);
    // With no gift inside, the crate breaks at once and the player who struck it is not noted.
    EXPECT_EQ(crate.explodedPlayerId, "");
    EXPECT_FALSE(crate.gift);
    game.Wait(5);
    // The point lies 35 above the crate's foot, where its body stood. The body is gone after 5 s,
    // while the pieces stay longer.
    EXPECT_FALSE(Physics::OverlapPoint(crate.object().Position() + Vec2{0, 35}));
    EXPECT_FALSE(World::FindAll<BattleObjectSlice>().empty());
    game.Wait(21);
    EXPECT_TRUE(World::FindAll<BattleObjectSlice>().empty());
}

TEST_F(Objects, ABlastWearsThemDownAndTheNextOneScattersThePieces) {
    Stage({});
    BattleObjectController& tower = At(1);
    // Lets a shell go about 54 from the tower's foot, well within its radius of 100, and waits
    // long enough for it to burst.
    const auto shell = [&](float damage) {
        auto& dropped = Instantiate<Shellik>(ShellTemplate(5), tower.object().Position() + Vec2{45, 30});
        dropped.radius = 100;
        dropped.takhrib = 0;
        dropped.Shot({}, {1, "a"}, damage);
        game.Wait(0.6f);
    };
    shell(120);
    EXPECT_EQ(tower.Health, 180);
    // The tower began with 300, so this takes exactly the 180 left: health of zero already breaks
    // it.
    shell(180);
    ASSERT_TRUE(tower.exploded);

    game.Wait(6);
    std::vector<Vec2> before, after;
    for (const auto* piece : World::FindAll<BattleObjectSlice>()) before.push_back(piece->object().Position());
    shell(1);
    for (const auto* piece : World::FindAll<BattleObjectSlice>()) after.push_back(piece->object().Position());
    // Compares the pieces pair by pair, so it counts on FindAll giving them in the same order both
    // times. One piece that moved 10 or more is enough; with no pieces at all it fails.
    EXPECT_TRUE(std::ranges::mismatch(before, after, [](Vec2 a, Vec2 b) { return Distance(a, b) < 10; }).in1 !=
                before.end());
}

TEST_F(Objects, AGemGiftFliesAnIconForEachWholeGemToItsWinner) {
    Stage({{1, "Gem", 5.9f}});
    const TankController& winner = ProvingGround::AddTank(1, 300);
    At(1).Collect(winner.ID);
    // A second Collect must add nothing: 5.9 gems give 5 icons, not 10, and the fraction gives
    // none.
    At(1).Collect(winner.ID);
    game.Wait(1.5f);
    EXPECT_EQ(std::ranges::count_if(World::FindAll<Image>(),
                                    [](const Image* image) { return image->object().name == "flying icon"; }),
              5);
}

TEST_F(Objects, ARageGiftFliesToTheWinnersRageBarOrElseToTheWinnersTank) {
    Stage({{0, "Rage", 500}, {1, "Rage", 500}});
    const TankController& own = ProvingGround::AddTank(1, 300);
    const TankController& other = ProvingGround::AddTank(2, 1100);
    SharedInfo::playerInfo.PlayerID = own.ID;
    Object& bar = World::Scene().AddChild("rage bar").At(200, 700);
    // Gives the same bar whichever player is asked for, so the second gift can reach the tank only
    // because its winner is not the PlayerID set above.
    BattleObjectController::rageBarOf = [&bar](const std::string&) { return &bar; };

    for (const auto& [object, winner, to] :
         {std::tuple{0, own.ID, bar.Position()}, {1, other.ID, other.object().Position()}}) {
        At(object).Collect(winner);
        game.Wait(1.25f);
        std::vector<Vec2> icons;
        for (const Image* image : World::FindAll<Image>()) {
            if (image->object().name == "flying icon") icons.push_back(image->object().Position());
        }
        EXPECT_EQ(icons.size(), 7u) << winner;
        EXPECT_TRUE(std::ranges::any_of(icons, [target = to](Vec2 icon) { return Distance(icon, target) < 40; }))
            << winner;
        // The icons are counted over the whole scene, so the first gift's seven must be gone
        // before the second is collected.
        game.Wait(2);
    }
}

TEST_F(Objects, AGiftWaitsForTheBattleAndKeepsItsFirstWinner) {
    // Both gifts name object 0. The later one counts, as the GiftId read below shows.
    Stage({{0, "Gem", 3}, {0, "Damage", 2}});
    At(0).DecreaseHealth(40, "first");
    // An object that holds a gift does not explode when worn down. It notes who did it and waits
    // for Explode, and a later hit by someone else leaves that name alone.
    At(0).DecreaseHealth(40, "second");
    EXPECT_FALSE(At(0).exploded);
    EXPECT_EQ(At(0).explodedPlayerId, "first");

    At(0).Explode("first");
    game.Wait(4);
    // This reference is good only while the gift exists, so the last check goes through At(0).gift
    // instead.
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
    // Collecting for nobody also marks the object as exploded and collected, but the gift plays
    // its failure and then goes.
    At(1).Collect(BattleObjectController::kNobody);
    game.Wait(0.2f);
    EXPECT_TRUE(At(1).exploded && At(1).Collected());
    EXPECT_EQ(At(1).gift->Require<Animator>().CurrentState(), "Failed");
    game.Wait(1.5f);
    EXPECT_FALSE(At(1).gift);
}

TEST(Gifts, OnlyTheSixKnownOnesHaveABody) {
    for (const auto& [name, value] :
         {std::pair{"Gem", 3.f}, {"Health", 20}, {"Rage", 77}, {"Damage", 1.5f}, {"Damage", 2}, {"Damage", 3}}) {
        EXPECT_TRUE(GiftTemplate({0, name, value})) << name << value;
    }
    // Damage has a body for 1.5, 2 and 3 alone; a value between them gives none.
    EXPECT_FALSE(GiftTemplate({0, "Damage", 2.5f}));
    EXPECT_FALSE(GiftTemplate({0, "Metal", 2}));
    // These are ids of the kind a finished gift carries, not names that a gift may be asked for
    // by.
    for (const char* id : {"Damage1.5x", "Damage2x", "Damage3x"}) EXPECT_FALSE(GiftTemplate({0, id, 2})) << id;
}

}  // namespace
