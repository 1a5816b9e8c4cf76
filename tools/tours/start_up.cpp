/*
 * Photographs what a player meets around signing in: loading, refusals, account dialogs, a lost
 * connection, the doors, the credits and the server selection. The tours bring these about by
 * changing server settings, holding answers or opening dialogs directly, then wait for a named
 * element or a settling time. Changes to the server last through a tour's later launches, so their
 * order matters.
 */
#include "core/pages/scene_switcher.h"
#include "core/sign_in/sign_in_dialogs.h"
#include "core/sign_in/sign_up.h"
#include "core/state/shared_info.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "server/game_server.h"
#include "tools/tours/tour.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/door/door_layout.h"
#include "ui/door/door_overlay.h"
#include "ui/kit/kit.h"

namespace {

// The button tells that the right refusal is up. Quitting afterwards lets the next server change
// meet a fresh launch.
void ShootRefusal(Tourist& game, const std::string& button, const std::string& name) {
    game.Launch();
    game.Until(button);
    game.Shot(name);
    game.Quit();
}

const Tour signIn("sign-in", [](Tourist& game) {
    game.Launch();
    game.Until("LoadingCanvas");
    game.Shot("loading", 0.9f);
    ShowDialog("DialogDownloadFailed");
    game.Shot("download-failed", 0.2f);
    game.Quit();

    // The version stays raised for the launches that follow, while maintenance is switched off
    // again before the ban.
    game.server().Settings().majorVersion += 1;
    ShootRefusal(game, "btnYes", "update");
    game.server().Settings().maintenance = true;
    ShootRefusal(game, "btnRetry", "maintenance");
    game.server().Settings().maintenance = false;
    // Fifty-one hours is two days and three hours, so the time left has both units in it.
    game.EditPlayer([](server::Player& player) { player.bannedUntil = Time::Wall() + std::chrono::hours(51); });
    ShootRefusal(game, "btnOK", "banned");
});

const Tour account("account", [](Tourist& game) {
    game.SignIn();
    OfferToRestore("sardar@craterline.example", "Sardar", {}, {});
    game.Shot("restore-account");
    game.Tap("btnDecline");
    game.Wait(0.5f);
    AskToSignUp(5, {});
    game.Shot("sign-up");
    game.Tap("btnAddAvatar");
    game.Shot("sign-up-avatars");
    game.Tap("btnAvatar5");
    game.Tap("inputFieldName");
    game.Type("Sara");
    // Held before OK is tapped, so the server's own answer cannot arrive ahead of the refusal
    // pushed next. Its RetryIn is 450, or seven and a half minutes in seconds.
    game.wire().holdAnswers = true;
    game.Tap("btnOK");
    game.wire().Push("signUpRefused", {{"RetryIn", 7 * 60 + 30}});
    game.Shot("sign-up-refused");
});

const Tour connection("connection", [](Tourist& game) {
    game.SignIn();
    // Held answers alone bring up LowSpeed; btnReconnect is awaited only after the server has
    // stopped.
    game.wire().holdAnswers = true;
    game.Until("LowSpeed");
    game.Shot("low-speed");
    game.StopServer();
    game.Until("btnReconnect");
    game.Shot("disconnected", 1);
});

const Tour doors("doors", [](Tourist& game) {
    Ref<DoorCanvaseController> door;
    game.Stage([&](Object& scene) {
        kit::Backdrop(kit::Screen(scene, "Menu"));
        door = AddDoorOverlay(scene);
    });
    door->Close(false);
    game.Shot("doors-slam", 0.85f);
    // Settling times add up: this picture comes about 1.85 seconds after Close, the one before at
    // 0.85.
    game.Shot("doors", 1);
    door->Open();
    game.Wait(1.5f);
    door->Close(true);
    game.Shot("doors-friendly", 2);
});

const Tour about("about", [](Tourist& game) {
    game.SignIn();
    game.Wait(2);
    SceneSwitcher::instance->ShowCoffeeShop();
    game.Shot("coffee-shop");
    // The order is a path through the screens, each tap opening the place where the next button
    // is.
    for (const char* button : {"btnBack", "btnMenu", "btnSettings", "DialogSettings/btnAbout"}) game.Tap(button);
    game.Shot("credits", 1.5f);
});

const Tour developer("developer", [](Tourist& game) {
    WriteFile(game.DataFolder() / SharedInfo::settings.DeveloperMarkerFile, "");
    game.Launch();
    game.Until("ChangeIPScene");
    game.Shot("server-selection");
});

}  // namespace
