/*
 * Checks driving with the joystick: speed, fuel, the ends of the field, the stick itself,
 * teleporting and how the tank leans with the ground. TankTest starts in the Move phase with the
 * own tank at kStart, and Steer holds the stick for a given time. On any gentle stretch a second
 * of driving covers 50 along the ground and burns 30 fuel, which is where the expected numbers
 * come from.
 */
#include "battle/field/controls/move_joystick.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "tests/battle/field/tank_fixture.h"

namespace {

using TankDriving = TankTest;

TEST_F(TankDriving, KeepsItsSpeedAlongAnySlopeAndPaysDoubleForSteepClimbs) {
    const struct {
        float slope, side, fuel;
    } cases[] = {{0, 1, 30}, {0, -1, 30}, {64, 1, 30}, {70, 1, 60}, {-70, 1, 30}, {-70, -1, 60}, {70, -1, 30}};
    for (const auto& [slope, side, fuel] : cases) {
        SCOPED_TRACE(testing::Message() << "slope " << slope << ", side " << side);
        TiltGround(slope);
        // The ground tilts about this very point, so its height is the same for every slope.
        own->object().SetPosition({kStart, kFlatHeight});
        own->SetOil(100);
        Steer(side * 100, 1);

        // The 50 are measured along the slope, so less shows sideways: at 70 degrees about 17.
        EXPECT_NEAR((own->Position().x - kStart) * side, 50 * std::cos(slope * kRadiansPerDegree), 2);
        EXPECT_NEAR(own->Position().y, GroundAt(own->Position().x), 0.01);
        EXPECT_NEAR(std::remainder(own->object().Rotation() - slope, 360), 0, 2);
        EXPECT_NEAR(100 - own->Oil(), fuel, 2);
    }
}

TEST_F(TankDriving, OnlyThePlayersTankRunsDry) {
    Steer(100, 5);
    EXPECT_EQ(own->Oil(), 0);
    // Five seconds would need 150 fuel. The 100 there is lasts 3.33 s, which makes about 167 of
    // travel.
    EXPECT_NEAR(own->Position().x, kStart + 100 / 30.f * 50, 2);

    enemy->SetOil(0);
    // Neither an empty tank nor this flag holds the enemy back when MoveLeft is called directly.
    enemy->CanMove = false;
    enemy->MoveLeft();
    EXPECT_LT(enemy->Position().x, 1200);
    EXPECT_EQ(enemy->Oil(), 0);
}

TEST_F(TankDriving, StopsAtBothEdgesWithoutBurningFuelWhicheverWayItFaces) {
    own->SetAngle(150);
    for (float edge : {0.f, 1360.f}) {
        const float side = edge == 0 ? -1 : 1;
        own->object().SetPosition({edge - side * 70, 0});
        // Starting 70 inside the edge, this second brings the tank up against it; the next half
        // second must then burn nothing.
        Steer(side * 100, 1);
        const float fuel = own->Oil();
        Steer(side * 100, 0.5f);
        EXPECT_EQ(own->Oil(), fuel);
        // Although the tank faces left, checkForward is still the one on the right.
        EXPECT_NEAR((side > 0 ? own->checkForward : own->checkBack)->Position().x, edge, 2);

        own->object().SetPosition({edge, 0});
        own->SetAbsoluteOnGround();
        EXPECT_EQ(own->Position().y, kFlatHeight);
        EXPECT_EQ(own->object().Rotation(), 0);
    }
}

TEST_F(TankDriving, TheStickHasADeadZoneSpringsBackAndLeavesWithItsPhase) {
    MoveJoystick& joystick = ground->controls->moveJoystick;
    // A pull of 50 is still within the dead zone.
    Steer(50, 0.3f);
    EXPECT_EQ(own->Position().x, kStart);

    game.PointerDown(kJoystickPlace);
    // The pointer goes far beyond the stick's reach, and the stick stops at maxDistance. It stays
    // pressed while the phase changes below, so the direction must be cleared without a release.
    game.PointerMove({900, 600});
    game.Wait(0.5f);
    EXPECT_EQ(joystick.stick->anchoredPosition.x, joystick.maxDistance);
    EXPECT_GT(own->audioSource->volume, 0.5f);

    ground->Begin(GameStatus::Target);
    EXPECT_EQ(joystick.direction, MoveJoystick::MoveJoystickDirection::None);
    game.Wait(0.6f);
    EXPECT_EQ(joystick.stick->anchoredPosition, Vec2{});
    EXPECT_FALSE(joystick.object().IsActive());
    EXPECT_EQ(own->audioSource->volume, 0);
}

TEST_F(TankDriving, AFloatingStickJumpsToThePress) {
    MoveJoystick& joystick = ground->controls->moveJoystick;
    joystick.MoveToTouchLocation = true;
    game.PointerDown({800, 500});
    game.Step();
    // This is 51 to the left of the press, just past the dead zone.
    game.PointerMove({749, 500});
    game.Wait(0.1f);
    EXPECT_EQ(joystick.direction, MoveJoystick::MoveJoystickDirection::Left);
    game.PointerUp();
    game.Step();
    EXPECT_EQ(joystick.direction, MoveJoystick::MoveJoystickDirection::None);
}

TEST_F(TankDriving, TeleportsAfterASecondAndComesBackInSight) {
    const int objects = World::CountObjects();
    own->Teleport({700, 650});
    game.Wait(0.9f);
    EXPECT_EQ(own->Position().x, kStart);
    game.Wait(2);
    // The target was in the air; the tank comes down on the ground beneath it.
    EXPECT_EQ(own->Position(), (Vec2{700, kFlatHeight}));
    EXPECT_EQ(own->objCannon1->WorldScale(), (Vec2{1, 1}));
    // Whatever the teleport made for show has been cleared away again.
    EXPECT_EQ(World::CountObjects(), objects);
}

// Between two points of the ground, where a single stretch of it lies under the tank.
TEST_F(TankDriving, LeansTowardTheSlopeByAStepEachFrame) {
    own->object().SetPosition({kStart + 5, kFlatHeight});
    // A frame turns the tank by up to 2.5 the short way round: 10 goes to 7.5 and 350 up to 352.5.
    // From 359.5 it stops on 0 and does not run past it, while a lean of 0.5 is left as it is.
    const struct { float from, to; } cases[] = {{10, 7.5f}, {0.5f, 0.5f}, {359.5f, 0}, {350, 352.5f}};
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(testing::Message() << "from " << from);
        own->object().SetLocalRotation(from);
        own->SetOnGround();
        EXPECT_NEAR(own->object().LocalRotation(), to, 0.001);
        EXPECT_EQ(own->Position().y, kFlatHeight);
    }
}

}  // namespace
