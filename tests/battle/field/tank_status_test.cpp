/*
 * Checks what a tank carries from turn to turn and what happens when it is destroyed: health,
 * timed items, a frozen bot's choice of card, its pieces and the damage numbers above it. Items
 * are counted by the phases that ground->Begin starts, so the order of those calls decides when an
 * item ends. Effects that can be seen, such as numbers, pieces and bubbles, follow in game time
 * and are read after a wait.
 */
#include "battle/field/layers.h"
#include "battle/flow/bot/tank_ai.h"
#include "battle/flow/hud/damage_number.h"
#include "battle/shot/projectile.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "platform/services.h"
#include "tests/battle/field/tank_fixture.h"

namespace {

using TankStatus = TankTest;

TEST_F(TankStatus, HealthIsClampedAndItsPercentageTruncated) {
    // Maximum health is 1500. 1000 of it is 66.67 percent and is cut to 66.6, and a single point,
    // 0.067 percent, shows as 0.
    const float cases[][3] = {{1000, 1000, 66.6f}, {1, 1, 0}, {2000, 1500, 100}, {-5, 0, 0}};
    for (const auto& [written, health, percent] : cases) {
        own->SetHealth(written);
        EXPECT_EQ(own->health(), health);
        EXPECT_FLOAT_EQ(own->healthPercent, percent);
    }
}

TEST_F(TankStatus, ItemsLastTheRestOfTheTurnAndAsManyMoreAsGiven) {
    ground->Begin(GameStatus::Shot);
    // A count of 0 lasts until this turn ends and 1 lasts through the next. The -1 given to the
    // Shot lock below is already over, so it locks nothing.
    own->AddTankItem(LockType::Shield, 0, 0);
    own->AddTankItem(LockType::MoveAndTarget, 1, 0);
    own->AddTankItem(LockType::ResetTarget, 1, 0);
    own->AddTankItem(LockType::Poison, 2, 50);
    own->AddTankItem(LockType::Shot, -1, 0);
    const auto bubbleStands = [&] { return Physics::OverlapPoint(own->Position(), Layers(ShieldLayer)) != nullptr; };
    EXPECT_TRUE(own->hasShield && bubbleStands());
    EXPECT_FALSE(own->Lock_Shot());

    ground->Begin(GameStatus::Move);
    Steer(100, 0.5f);
    EXPECT_FALSE(own->hasShield || bubbleStands());
    // The freeze given for one more turn still holds, so steering does nothing.
    EXPECT_EQ(own->Position().x, kStart);
    // The reset puts the angle to 0 and the power to 10, the lowest it can be.
    EXPECT_EQ((Vec2{own->Angle(), own->Power()}), (Vec2{0, 10}));
    ground->Begin(GameStatus::Shot);
    // Beginning the same phase twice must not let the poison bite twice: 1500 goes down to 1450
    // once.
    ground->Begin(GameStatus::Shot);
    game.Wait(0.2f);
    EXPECT_EQ(own->health(), 1450);
    EXPECT_TRUE(game.Reads("50"));

    // The reset has run out by now, so this power has to survive the next phases.
    own->SetPower(70);
    ground->Begin(GameStatus::Move);
    Steer(100, 0.5f);
    EXPECT_GT(own->Position().x, kStart);
    EXPECT_EQ(own->Power(), 70);
    EXPECT_FALSE(game.Sees("ice"));
    ground->Begin(GameStatus::Shot);
    ground->Begin(GameStatus::Move);
    ground->Begin(GameStatus::Shot);
    // Poison given for 2 turns takes 100 in all, although a further Shot phase has begun since.
    EXPECT_EQ(own->health(), 1400);
    EXPECT_TRUE(own->tankItems.empty());
    EXPECT_FALSE(own->PoisonObject->object().IsActive());
}

TEST_F(TankStatus, AFrozenBotPlaysWhatNeedsNoAimOrElseOnlyToStayInTheBattle) {
    enemy->EnableAI = true;
    // Nine turns outlast the four cases, so the bot is frozen in each of them.
    enemy->AddTankItem(LockType::MoveAndTarget, 9, 0);
    const struct {
        std::vector<int> deck;
        int turnsWithoutShot, fired;
    } cases[] = {{{12, 44, 39}, 0, 44}, {{12, 7}, 0, -1}, {{12}, 1, 12}, {{}, 1, -1}};
    for (const auto& [deck, turnsWithoutShot, fired] : cases) {
        enemy->AI->tankDeck = deck;
        enemy->notShootedCount = turnsWithoutShot;
        ground->Begin(GameStatus::Target);
        EXPECT_EQ(enemy->AIBulletId.Get(), fired);
        EXPECT_EQ(enemy->AIAimCompleted, fired >= 0);
        // The comparison counts as 1 when a card was fired, so the deck shrinks by just that card.
        EXPECT_EQ(enemy->AI->tankDeck.size(), deck.size() - (fired >= 0));
        // Leaves the Target phase, so that beginning it for the next case is a real change.
        ground->Begin(GameStatus::Move);
    }
}

TEST_F(TankStatus, ShowsItsDamageMultiplier) {
    own->damageMultiply = 1.5f;
    game.Wait(0.5f);
    EXPECT_TRUE(game.Reads("1.5x"));
    own->damageMultiply = 1;
    game.Wait(0.5f);
    // A multiplier of 1 has nothing to tell, so the sign shrinks to nothing.
    EXPECT_EQ(own->damageMultiplierAnimator->object().scale, Vec2{});
}

TEST_F(TankStatus, BreaksIntoFiveGreyPiecesThatComeToRestOnTheGround) {
    enemy->Explode();
    game.Wait(8);
    EXPECT_FALSE(enemy->coll->IsEnabled());

    std::vector<Vec2> places;
    for (const auto& group : enemy->destructionParts) {
        const Object& piece = *group.at(0);
        // The pieces have left the tank in the scene tree and no longer move with it.
        EXPECT_FALSE(piece.IsWithin(enemy->object()));
        EXPECT_TRUE(piece.GetInChildren<Image>()->grey);
        EXPECT_NEAR(piece.Position().y, kFlatHeight + 15, 25);
        places.push_back(piece.Position());
    }

    // A tank that has already exploded must not throw its pieces about again.
    enemy->Explode();
    game.Wait(1.2f);
    for (int i = 0; i < kDestructionStages; ++i) {
        EXPECT_LT(Distance(enemy->destructionParts[i][0]->Position(), places[i]), 2);
    }
}

TEST_F(TankStatus, ATankWithoutItsPartSetDrivesFiresAndBlowsUp) {
    own->tankParts->Remove();
    // Gives the removal a frame to take effect before the tank is driven.
    game.Step();
    const float start = own->Position().x;
    Steer(80, 0.5f);
    EXPECT_GT(own->Position().x, start + 5);
    ground->Begin(GameStatus::Shot);
    own->Shot(5, 1);
    game.Step();
    EXPECT_EQ(World::FindAll<Shellik>().size(), 1u);
    game.Wait(1);
    own->Explode();
    game.Wait(1);
    EXPECT_TRUE(own->exploded);  // and nothing was logged: a logged error fails the test
}

TEST_F(TankStatus, WreckageMakesAWallShudder) {
    Object& scrap = Instantiate(
        [](Object& root) {
            root.layer = DebrisLayer;
            root.Add<RigidBody>().velocity = {-400, 0};
            root.Add<CircleCollider>(8);
        },
        {90, kFlatHeight + 80});
    game.Wait(0.3f);
    // Without the wall, 0.3 s at 400 would have carried it from 90 to -30.
    EXPECT_GT(scrap.Position().x, 0);
    EXPECT_EQ(field.wall1->Require<Animator>().CurrentState(), "WallColl");
}

TEST_F(TankStatus, DamageNumbersGrowWithTheHitStayOnTheFieldAndGo) {
    // Both rows of 900 share scale and vibration; Red changes the colour alone. The places near or
    // beyond the edges must be brought back onto the field, and each number has to rise about 100
    // from its start at 300.
    const struct {
        int value;
        bool red;
        float x, scale, green;
        long vibration;
    } cases[] = {{100, false, 5, 1, 1, 0},
                 {900, false, 1355, 2.15f, 0.75f, 286},
                 {900, true, -400, 2.15f, 0, 286},
                 {1700, false, 600, 2.3f, 0.5f, 660}};
    for (const auto& hit : cases) {
        // The device adds up its vibration over all cases, so only the difference belongs to this
        // hit.
        const long before = platform::Device().motion.VibratedMilliseconds();
        const Ref<textmmeshtest> number = Instantiate<textmmeshtest>(own->DamageNumberDisplayerTemplate, {hit.x, 300});
        number->value = hit.value;
        number->Red = hit.red;
        game.Wait(0.6f);

        const Vec2 place = number->object().Position();
        EXPECT_TRUE(place.x > 9 && place.x < 1351 && place.y > 398) << place.x << ", " << place.y;
        EXPECT_FLOAT_EQ(number->object().scale.x, hit.scale);
        EXPECT_FLOAT_EQ(number->txtmesh->color.g, hit.green);
        EXPECT_NEAR(platform::Device().motion.VibratedMilliseconds() - before, hit.vibration, 1);
        game.Wait(1.1f);
        // The Ref turns false once its object is destroyed, 1.7 s after it appeared.
        EXPECT_FALSE(number);
    }
}

}  // namespace
