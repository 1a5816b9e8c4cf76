/*
 * Checks that drags, panel buttons and direct calls all end in the same angle and power, and that
 * barrel, preview and shell agree with them. The tests start in the Target phase, where aiming is
 * allowed, with the own tank at angle 15 and power 40. Those that fire begin the Shot phase first.
 * The preview tests read the dots of a tank's aimAssist, which need game time to follow a new aim.
 */
#include "battle/field/controls/aim_assist.h"
#include "battle/field/controls/aiming_panel.h"
#include "battle/field/controls/player_aim.h"
#include "battle/field/layers.h"
#include "battle/field/scenery/shapes.h"
#include "battle/flow/hand/card_hand.h"
#include "battle/shot/projectile.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "tests/battle/field/tank_fixture.h"

namespace {

class TankAiming : public TankTest {
protected:
    void SetUp() override {
        // Must come first, as it makes the ground and the tanks that the next lines use.
        TankTest::SetUp();
        ground->Begin(GameStatus::Target);
        game.Wait(0.6f);
    }

    // Presses on the ground, and drags to where that aim lies from the anchor.
    void DragTo(float angle, float power) {
        game.PointerDown({700, 200});
        // Lets a frame take in the press before the pointer moves; otherwise press and drag would
        // arrive together.
        game.Step();
        // Full power of 110 lies 600 from the joystick, so a power of 55 lies 300 away. A larger
        // value simply drags farther out, which lets a test pull past the limit.
        game.PointerMove(ground->controls->aim.joystick->Position() + Vec2::FromDegrees(angle) * (power / 110 * 600));
        game.Wait(0.1f);
        game.PointerUp();
    }

    // Goes through the world matrix because a tank that faces left is mirrored, and its barrel's
    // rotation alone would not give the direction seen on screen.
    static float Direction(const Object& piece) { return piece.WorldMatrix().Direction({1, 0}).Degrees(); }
};

TEST_F(TankAiming, APressKeepsTheAimAndADragMovesIt) {
    game.Hold(Vec2{900, 500}, 0.2f);
    EXPECT_NEAR(own->Angle(), 15, 0.01);
    EXPECT_NEAR(own->Power(), 40, 0.01);

    const struct {
        float angle, pull, power;
        // A pull of 150 is cut to 110 and one of 1 is raised to 10. Past 90 degrees the tank turns
        // to face left, and the last case brings it back.
        bool facesLeft;
    } cases[] = {
        {45, 55, 55, false}, {0, 150, 110, false}, {30, 60, 60, false}, {100, 1, 10, true}, {80, 50, 50, false}};
    for (const auto& [angle, pull, power, facesLeft] : cases) {
        // Starts each case from the same aim, so a drag that did nothing cannot pass on what the
        // case before it left.
        own->SetAngle(15);
        own->SetPower(40);
        DragTo(angle, pull);
        EXPECT_NEAR(own->Angle(), angle, 0.01);
        EXPECT_NEAR(own->Power(), power, 0.01);
        EXPECT_EQ(own->isReverse, facesLeft);
        EXPECT_NEAR(Direction(*own->objCannon1), angle, 0.1);
        EXPECT_EQ(AimingControll::instance->txtPower->text, AimReadout(power));
    }
}

TEST_F(TankAiming, ThePanelStepsByOneAndNeverStartsADrag) {
    own->SetAngle(0);
    own->SetPower(109);
    // The angle goes from 0 to -1, -2 and back to -1. Power goes from 109 to 110 and stays there
    // at the second tap.
    for (const char* button : {"btnAngle1", "btnAngle1", "btnAngle2", "btnPower2", "btnPower2"}) game.Tap(button);
    EXPECT_EQ(AimingControll::instance->txtAngle->text, "-001");
    EXPECT_EQ(ground->controls->aim.txtPower->text, "110");

    // The press lands on the panel, so dragging on from there across the field must not aim.
    game.Drag({60, 82}, {600, 500});
    EXPECT_EQ(own->Angle(), -1);
    EXPECT_EQ(AimReadout(40.5f), "041");
    // A small negative value rounds to zero and must not keep its minus sign.
    EXPECT_EQ(AimReadout(-0.2f), "000");
}

TEST_F(TankAiming, AFrozenTankKeepsItsAim) {
    // The lock holds for the rest of this turn and has to stop both ways of aiming, the drag and
    // the button.
    own->AddTankItem(LockType::MoveAndTarget, 0, 0);
    DragTo(60, 80);
    game.Tap("btnAngle2");
    EXPECT_EQ(own->Angle(), 15);
    EXPECT_EQ(own->Power(), 40);
}

TEST_F(TankAiming, TheFirstBattleSnapsToAHittingAimAndThenHoldsIt) {
    TutorialManager::SetStep(moment::AimingLesson);
    DragTo(50, 60);
    EXPECT_EQ(TutorialManager::SubStepNumber(), moment::AimingLesson.subStep + 1);
    game.Tap("btnPower2");
    // The drag to 50 and 60 was pulled to 45 and 65, and the tap after it changed nothing.
    EXPECT_EQ((Vec2{own->Angle(), own->Power()}), (Vec2{45, 65}));
}

TEST_F(TankAiming, EveryModelKeepsItsLauncherOnItsBarrelAndClearOfItsHull) {
    // With a slope under the tank, an angle measured from the hull would differ by 20 from the one
    // asked for, which is measured from the horizontal.
    TiltGround(20);
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 50, kDravokTankId}) {
        TankController& tank = ProvingGround::AddTank(2, 700, id);
        if (id == kDravokTankId) tank.ID = "Dravok";
        for (float angle : {165.f, 20.f, 100.f, 190.f}) {
            SCOPED_TRACE(testing::Message() << "tank " << id << ", angle " << angle);
            tank.SetAngle(angle);
            const Vec2 alongBarrel = tank.GetGunPosition() - tank.objCannon1->Position();
            // The remainder lies between -180 and 180, so 190 and -170 count as the same
            // direction.
            EXPECT_NEAR(std::remainder(alongBarrel.Degrees() - angle, 360), 0, 1);
            EXPECT_NEAR(std::remainder(Direction(*tank.objCannon1) - angle, 360), 0, 0.1);
            EXPECT_EQ(Physics::OverlapCircle(tank.GetGunPosition(), 5, Layers(PlayerLayer)), nullptr);
            // On ground tilted by 20, a tank turns round at 110, which is square to its hull: 100
            // still faces right, 165 and 190 face left. The Dravok model is mirrored at all these
            // angles.
            EXPECT_EQ(tank.tankParts->object().scale.x < 0, id == kDravokTankId || angle > 110);
        }
        // The next model is put on the same spot, and this one would be found by its overlap
        // check.
        tank.object().SetActive(false);
    }
}

TEST_F(TankAiming, ATankDoesNotTurnRoundWhileShotsFly) {
    ground->Begin(GameStatus::Shot);
    own->SetAngle(140);
    EXPECT_FALSE(own->isReverse);
    EXPECT_TRUE(enemy->isReverse);
    EXPECT_EQ(enemy->Angle(), 165);
}

TEST_F(TankAiming, ThePreviewLiesOnThePathThatTheShellFlies) {
    for (const auto& [angle, power] : {std::pair{50.f, 90.f}, {115.f, 45.f}}) {
        // The round before ended in the Shot phase, so aiming has to be opened again.
        ground->Begin(GameStatus::Target);
        own->SetAngle(15);
        own->SetPower(40);
        DragTo(angle, power);
        game.Wait(0.6f);
        std::vector<Vec2> shown;
        for (const auto& dot : own->aimAssist->dots) {
            // Takes only dots at full opacity; those that are fading are left out of the
            // comparison.
            if (dot->color.a == 1) shown.push_back(dot->object().Position());
        }
        EXPECT_GE(shown.size(), 8u);
        EXPECT_LT(Distance(shown.back(), own->GetGunPosition()), 425);

        ground->Begin(GameStatus::Shot);
        own->Shot(5, 1);
        const Ref<Shellik> shell = World::FindAll<Shellik>().at(0);
        // Holds, for each dot, the least distance to the flight so far. It starts far above the
        // limit of 4, so a dot that the shell never nears fails the test.
        std::vector<float> misses(shown.size(), 1000);
        for (int frame = 0; frame < 40; ++frame) {
            const Vec2 from = shell->object().Position();
            game.Step();
            // Tries points between the shell's places in two frames, as the places alone may lie
            // too far apart to judge a miss this small.
            for (float t = 0; t <= 1; t += 0.05f) {
                const Vec2 point = Lerp(from, shell->object().Position(), t);
                for (std::size_t i = 0; i < shown.size(); ++i)
                    misses[i] = std::min(misses[i], Distance(point, shown[i]));
            }
        }
        EXPECT_LT(std::ranges::max(misses), 4);
        // The next round takes the first shell it finds, so this one must be gone by then.
        ASSERT_TRUE(game.WaitFor([&] { return !shell; }));
    }
}

// The row flows at the shell's own pace: the first dot runs out one dot's spacing and starts again at the muzzle. At
// 40 frames a second the cycle passes 0.08 s on its fourth frame, so in 0.3 s it starts again three times.
TEST_F(TankAiming, ThePreviewFlowsOneDotSpacingInItsOwnTime) {
    own->SetAngle(45);
    own->SetPower(30);
    game.Step();
    const Object& first = own->aimAssist->dots.front()->object();
    float reach = Distance(first.Position(), own->GetGunPosition());
    int restarts = 0;
    for (float waited = 0; waited < 0.3f; waited += Time::Delta()) {
        game.Step();
        const float now = Distance(first.Position(), own->GetGunPosition());
        // The dot moves away from the muzzle within a cycle, so a smaller distance means it has
        // started again.
        if (now < reach) ++restarts;
        reach = now;
    }
    EXPECT_EQ(restarts, 3);
}

TEST_F(TankAiming, ThePreviewOfAGunIsStraightWhateverThePower) {
    Instantiate<BattleDeckManager>([](Object& root) { root.Add<BattleDeckManager>(); }).SelectedAmmoId = 25;
    DragTo(40, 80);
    game.Step();
    const auto& dots = own->aimAssist->dots;
    const Vec2 row = dots.back()->object().Position() - dots.front()->object().Position();
    EXPECT_NEAR(row.Degrees(), 40, 0.01);
    // Ten dots have nine gaps between them. The power of 80 has no part in the expected length.
    EXPECT_NEAR(row.Length(), 9 * own->aimAssist->mul * 7.4f * 35, 0.1);
}

TEST_F(TankAiming, AnAimOutlineShowsAGreenPreviewOfItsOwn) {
    AddAimAssist(*enemy);
    auto& outline = enemy->aimAssist->object().Add<HadafOutline>();
    outline.aimAssist = enemy->aimAssist;
    outline.Set({700, 500}, 90, 50);
    // Setting the same aim again must not add a second row: ten dots are still expected.
    outline.Set({700, 500}, 90, 50);
    game.Wait(0.6f);
    ASSERT_EQ(outline.aimAssist->dots.size(), 10u);
    const Image& dot = *outline.aimAssist->dots.at(3);
    EXPECT_EQ(dot.color, (Color{0, 1, 0, 1}));
    // At 90 degrees the row goes straight up, so x stays that of its start.
    EXPECT_NEAR(dot.object().Position().x, 700, 0.1);
}

TEST_F(TankAiming, TheAutoAimShellLeavesAfterTwoSecondsAndFindsTheEnemy) {
    ground->Begin(GameStatus::Shot);
    own->Shot(36, 0);
    game.Wait(1.9f);
    EXPECT_EQ(Shellik::BulletCount, 0);
    game.Wait(0.2f);
    EXPECT_EQ(Shellik::BulletCount, 1);
    // The count falls back to zero when the shell is gone, and by then its damage has been dealt.
    ASSERT_TRUE(game.WaitFor([] { return Shellik::BulletCount == 0; }));
    EXPECT_LT(enemy->health(), enemy->MaxHealth);
}

TEST_F(TankAiming, PowerStaysInItsRangeAndTheAngleIsNeverWrapped) {
    const struct {
        float angle, power, shownAngle, shownPower;
        bool facesLeft;
    } cases[] = {
        {100, 5, 100, 10, true}, {80, 150, 80, 110, false}, {400, 60, 400, 60, true}, {-30, 10, -30, 10, false}};
    for (const auto& [angle, power, shownAngle, shownPower, facesLeft] : cases) {
        own->SetAngle(angle);
        own->SetPower(power);
        EXPECT_EQ(own->Angle(), shownAngle);
        EXPECT_EQ(own->Power(), shownPower);
        EXPECT_EQ(own->isReverse, facesLeft) << "aimed at " << angle;
    }
}

}  // namespace
