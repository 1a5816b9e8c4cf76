/*
 * Launches the game with the developer marker in place, enters one tool by its button and checks
 * what the tool does over time. The tools keep their state in scene objects and in a static bullet
 * count, which the tests read directly beside what the screen says.
 */
#include <gtest/gtest.h>

#include "battle/field/tank/tank_controller.h"
#include "battle/shot/projectile.h"
#include "core/state/shared_info.h"
#include "engine/core/files.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "tools/harness/harness.h"
#include "ui/developer/avatar_viewer.h"
#include "ui/developer/weapon_bench.h"

namespace {

class DeveloperTools : public testing::Test {
protected:
    // The marker has to be written before the launch. It is empty, so its presence alone counts.
    void Enter(const char* button) {
        WriteFile(game.DataFolder() / SharedInfo::settings.DeveloperMarkerFile, "");
        game.Launch();
        game.Until("ChangeIPScene");
        game.Tap(button);
        game.Until("developerTool");
    }

    Harness game;
};

TEST_F(DeveloperTools, TheBenchAimsOnlyAfterItsKeyAndFiresTheChosenAmmo) {
    Enter("btnWeaponBench");
    TankController& tank = *World::FindAll<_PARTICLE_>().at(0)->_player;
    tank.SetAngle(0);
    tank.SetPower(55);
    game.Drag({700, 400}, {765, 400});
    EXPECT_EQ(tank.Power(), 55);
    // The same drag of 65 is made twice: it leaves the power at 55 before this key and takes it to
    // 82 after.
    game.Press(Key{'a'});
    game.Drag({700, 400}, {765, 400});
    EXPECT_EQ(tank.Power(), 82);
    game.Drag({700, 400}, {900, 500});
    EXPECT_EQ(tank.Power(), 110);

    game.Tap("btnPrevAmmo");
    for (int i = 0; i < 3; ++i) game.Tap("btnNextAmmo");
    game.Press(Key{'z'});
    EXPECT_TRUE(game.WaitFor([] { return Shellik::BulletCount == 3; }, 1));
    // The count was read from the static; the label needs one more frame to show it.
    game.Step();
    EXPECT_TRUE(game.Reads("BulletCount = 3"));
}

TEST_F(DeveloperTools, TheAvatarViewerWrapsAtBothEndsEvenWithoutTheBundle) {
    Enter("btnAvatarViewer");
    const AvatarTester& viewer = *World::FindAll<AvatarTester>().at(0);
    // The eighth step back ends on 100, and one step on from there comes round to 0.
    for (int i = 0; i < 8; ++i) game.Tap("btnPrev");
    EXPECT_EQ(viewer.avatarId, 100);
    game.Tap("btnNext");
    EXPECT_EQ(viewer.avatarId, 0);
}

TEST_F(DeveloperTools, TheFountainRunsBackwardsAndStaysEmpty) {
    Enter("btnExperiments");
    const auto& fountain = World::Find("fountain")->Require<ParticleSystem>();
    EXPECT_GT(fountain.ParticleCount(), 55);
    game.Wait(1.5f);
    // The number alive at one moment varies, hence the margin of 8 around 22. A second later the
    // count must be exactly 0.
    EXPECT_NEAR(fountain.ParticleCount(), 22, 8);
    game.Wait(1);
    EXPECT_EQ(fountain.ParticleCount(), 0);
}

TEST_F(DeveloperTools, TheDialogTestOpensAMessageAndThenAQuestion) {
    Enter("btnDialogTest");
    // Nothing is tapped: the tool brings up the message and, some seconds later, the question by
    // itself.
    game.Wait(3);
    EXPECT_TRUE(game.Reads("متن پیام1"));
    game.Wait(5);
    EXPECT_TRUE(game.Reads("آیا مطمئن هستید؟2"));
}

}  // namespace
