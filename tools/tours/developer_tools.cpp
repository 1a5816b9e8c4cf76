/*
 * Pictures the tools that appear once a marker file lies in the game's data folder. The first tour
 * starts the game again with the marker in place and visits the tools from their list. The second
 * writes the marker after signing in and goes on into a battle, where the tank tester is.
 */
#include "core/state/shared_info.h"
#include "engine/core/files.h"
#include "tools/harness/battle_pilot.h"
#include "tools/tours/tour.h"

namespace {

const Tour tools("developer_tools", [](Tourist& game) {
    game.SignIn();  // which fetches the avatars
    game.Quit();
    // The file is empty, as its presence is what counts. It is written between Quit and Launch so
    // that the game finds it when it starts.
    WriteFile(game.DataFolder() / SharedInfo::settings.DeveloperMarkerFile, "");
    game.Launch();
    // Waits for the list first, so the tool visited before has to be closed again. The short wait
    // after the tap lets the tool open before keys and drags are sent to it.
    const auto visit = [&](const char* button) {
        game.Until("ChangeIPScene");
        game.Tap(button);
        game.Wait(0.3f);
    };

    game.Until("ChangeIPScene");
    game.Shot("developer-tools");
    visit("btnWeaponBench");
    game.Press(Key{'a'});
    game.Drag({700, 400}, {760, 540});
    game.Press(Key{'z'});
    game.Shot("weapon-bench");
    game.Tap("btnClose");

    visit("btnAvatarViewer");
    game.Shot("avatar-viewer");
    game.Tap("btnClose");

    visit("btnExperiments");
    for (const char key : {'a', 'b', 'c'}) game.Press(Key{key});
    game.Shot("experiments", 0.7f);
    game.Tap("btnClose");

    visit("btnDialogTest");
    game.Shot("dialog-test", 7.5f);
});

// On a developer's device a battle brings the tank tester, the test buttons and the frame rate.
const Tour tester("tank-tester", [](Tourist& game) {
    game.SignIn();
    WriteFile(game.DataFolder() / SharedInfo::settings.DeveloperMarkerFile, "");
    BattlePilot pilot(game);
    pilot.Join();
    pilot.Until(GameStatus::Move);
    game.Tap("btnNextTank");
    game.Shot("tank-tester", 1);
});

}  // namespace
