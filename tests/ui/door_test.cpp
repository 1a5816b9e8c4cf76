/*
 * Shuts and opens the doors that cover a change of scene and checks them at chosen moments of
 * their movement. Entering the menu again builds a new scene with new doors, while the old ones
 * may still be closed over it.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "tools/harness/harness.h"
#include "ui/door/door_layout.h"
#include "ui/door/door_overlay.h"

namespace {

class Doors : public testing::Test {
protected:
    Doors() { EnterMenu(); }

    void EnterMenu() {
        game.Stage([this](Object& scene) { door = AddDoorOverlay(scene); });
    }

    // Sees comes first, so the left door is known to exist before its position is read; 340 is
    // where it rests when shut.
    bool AreShut() const { return game.Sees("leftDoor") && door->object().Find("leftDoor")->Position().x == 340; }

    Harness game;
    Ref<DoorCanvaseController> door;
};

TEST_F(Doors, CloseOnceOpenAndHide) {
    for (const bool friendly : {false, true}) {
        door->Close(friendly);
        game.Wait(1.5f);
        EXPECT_TRUE(AreShut());
        door->Close(friendly);
        game.Wait(0.1f);
        // Closing shut doors must not play the movement again.
        EXPECT_TRUE(AreShut());
        door->Open();
        game.Wait(0.5f);
        EXPECT_FALSE(AreShut());
        game.Wait(0.6f);
        EXPECT_FALSE(door->object().IsActive());
    }
}

TEST_F(Doors, StayWhenClosedAgainWhileOpening) {
    door->Close(false);
    game.Wait(1);
    door->Open();
    game.Wait(0.5f);
    door->Close(false);
    // Long enough for the interrupted opening to have finished; were it still running, its end
    // would hide the doors.
    game.Wait(2);
    EXPECT_TRUE(AreShut());
}

TEST_F(Doors, OutliveTheirSceneButNotTheNextDoorsOrASignIn) {
    door->Close(false);
    game.Wait(1);
    // EnterMenu replaces `door`, so the old doors need a reference of their own. They go once the
    // new ones have closed.
    const auto first = door;
    EnterMenu();
    EXPECT_TRUE(first);
    door->Close(false);
    game.Wait(1);
    EXPECT_FALSE(first);
    Scenes::Load("SignUp");
    game.Wait(0.1f);
    EXPECT_FALSE(door);
}

}  // namespace
