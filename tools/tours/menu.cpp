/*
 * Pictures the home base for a veteran and for a beginner. The veteran's tour lets metal gather,
 * collects it and opens a series of notices through one helper. The beginner's tour looks at the
 * base as it is and then sets the buildings' views by hand.
 */
#include "engine/core/time.h"
#include "menu/home/building_view.h"
#include "menu/home/menu_dialogs.h"
#include "menu/main/menu_controller.h"
#include "tools/tours/tour.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

using namespace std::chrono_literals;

const Tour veteran("menu", [](Tourist& game) {
    game.SignIn();
    // Nine hours pass before the game is started again, so the new session loads a base with metal
    // waiting to be collected.
    game.SkipTime(9h);
    game.Quit();
    game.SignIn();
    game.Shot("home-base", 4);
    game.Tap("MetalCollector");
    game.Shot("collecting", 0.85f);
    game.Wait(2);
    // The first tap collected the metal, so this one opens the collector's own dialog.
    game.Tap("MetalCollector");
    game.Shot("collector");
    game.Back();

    const auto show = [&](const char* dialog, const char* picture) {
        game.Wait(0.5f);
        Dialog& shown = ShowDialog(dialog);
        // Two of the dialogs need values after they are shown and before the picture. The cast
        // gives null for the others, which are pictured as they open.
        if (auto* notice = dynamic_cast<DialogNoMetalReward*>(&shown)) notice->Initial(Time::Wall() + 150min);
        if (auto* table = dynamic_cast<DialogResetGifts*>(&shown))
            table->gifts = {500, 300, 200, 100, 50, 10, 1500, {}};
        game.Shot(picture);
        game.Back();
    };
    show("DialogNotEnoughtResources", "short-of-gems");
    show("DialogNoMetalReward", "no-metal-reward");
    show("DialogChestSlotFull", "slots-full");
    show("DialogResetGifts", "season-gifts");
});

const Tour beginner(
    "menu-beginner",
    [](Tourist& game) {
        game.SignIn();
        game.Shot("first-home-base", 3);
        game.Tap("IronMill");
        game.Shot("iron-mill");
        game.Back();
        game.Wait(0.5f);

        // The changes go to the views directly and skip the server, so levels that a beginner
        // doesn't have can be shown together. They need the menu scene to be loaded, hence the
        // sign-in and pictures before.
        UIController& menu = *UIController::instance;
        menu.TankShop->SetLevel(0);
        menu.tankShopUpdateTime->Show({});
        menu.MetalCollector->SetLevel(10);
        menu.IronMill->SetLevel(6);
        menu.IronMill->SetBoostTime(Time::Wall() + 150min);
        game.Shot("building", 1.2f);
    },
    Account::Beginner);

}  // namespace
