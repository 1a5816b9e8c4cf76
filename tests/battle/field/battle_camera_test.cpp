/*
 * Checks the battle camera on a staged battlefield: what it shows at a given width and zoom, how
 * shakes combine, and which of two flashes wins.
 */
#include "battle/field/battle_camera.h"

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "tests/support/battlefield.h"

namespace {

using BattleCamera = BattlefieldTest;

TEST_F(BattleCamera, ShowsTheWholeWidthAndZoomsTowardsTheGround) {
    StageBattlefield();
    PerfectPixelCamera::instance->SetCameraWidth(2720);
    game.Step();
    // The view is 2720 wide and drawn at half size, so x = 2720 lands on 1360. After the zoom
    // below, the middle still lands on 680 and the ground on 0.
    EXPECT_LT(Distance(WorldToScreen({2720, 0}), {1360, 0}), 0.01f);

    PerfectPixelCamera::instance->zoomRatio = 10;
    game.Step();
    EXPECT_FLOAT_EQ(Camera::Main()->halfHeight, 691.2f);
    EXPECT_LT(Distance(WorldToScreen({1360, 0}), {680, 0}), 0.01f);
}

TEST_F(BattleCamera, ShakesCombineAndEndAtRest) {
    StageBattlefield();
    const Vec2 rest = field.camera->Position();
    ShakeCamera(2, 1);
    ShakeCamera(0.5f, 2);
    // The first shake's one second is over by now, yet its strength of 2 still holds for the
    // longer time of the second. At 1.5 + 0.6 = 2.1 seconds both are over.
    game.Wait(1.5f);
    EXPECT_NE(field.camera->Position(), rest);
    EXPECT_EQ(field.camera->Require<CameraEffects>().shakeAmp, 2);
    game.Wait(0.6f);
    EXPECT_EQ(field.camera->Position(), rest);
    EXPECT_EQ(field.camera->Rotation(), 0);
}

TEST_F(BattleCamera, AWeakFlashWaitsForTheRunningOneToFade) {
    StageBattlefield();
    constexpr Color kRed{1, 0, 0, 1};
    CameraShock& shock = *CameraShock::instance;
    const Image& sheet = *shock.channel1.sprite;
    shock.Shock(100, kRed);
    game.Wait(0.25f);
    shock.Shock(0.3f, Color{});
    game.Step();
    // Green tells the flashes apart: 0 in the red one, 1 in the default colour. The red sheet is
    // still at about 0.45, above the 0.3 asked for, so it stays; 0.15 seconds later the same call
    // takes over.
    EXPECT_EQ(sheet.color.g, 0);
    EXPECT_NEAR(sheet.color.a, 0.45f, 0.06f);

    game.Wait(0.15f);
    shock.Shock(0.3f, Color{});
    game.Step();
    EXPECT_EQ(sheet.color.g, 1);
    game.Wait(0.6f);
    EXPECT_FALSE(sheet.IsEnabled());
}

}  // namespace
