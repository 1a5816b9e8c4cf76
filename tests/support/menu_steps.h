#pragma once

#include <gtest/gtest.h>

#include "menu/main/menu_controller.h"
#include "tools/harness/harness.h"

// Signs in, and waits until the main menu has the player's details and has settled.
inline void EnterMenu(Harness& game) {
    game.SignIn();
    ASSERT_TRUE(game.WaitFor([] { return UIController::instance->playerInfo.has_value(); }));
    game.Wait(1);
}
