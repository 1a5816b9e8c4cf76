/*
 * Walks the chest slots through ready, unlocking and complete by skipping time, then pictures the
 * arena chest, preview and video dialogs, which it opens from code. WalkSlots has to run first
 * because it also signs in.
 */
#include "tools/harness/chests.h"

#include "shop/chests/dialog_arena_chests.h"
#include "shop/chests/dialog_chest_preview.h"
#include "tools/tours/tour.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

using namespace std::chrono_literals;

void WalkSlots(Tourist& game) {
    // The chests are won before signing in, so they are already in the slots when the home screen
    // is first pictured.
    WinChests(game, 3);
    game.SignIn();
    game.Shot("slots-ready", 3);
    game.Tap("btnChestSlot1");
    game.Shot("start");
    game.Tap("btnStart");
    game.Wait(1);
    // Six minutes leave the first chest partly unlocked, which is also what makes the second slot
    // show as locked. The 24 hours skipped later finish the unlocking.
    game.SkipTime(6min);
    game.Shot("slots-unlocking");
    game.Tap("btnChestSlot1");
    game.Shot("unlocking");
    game.Back();
    game.Tap("btnChestSlot2");
    game.Shot("slot-locked");
    game.Back();
    game.SkipTime(24h);
    game.Shot("slots-complete", 1.2f);
}

void Walk(Tourist& game) {
    WalkSlots(game);
    ShowDialog<DialogArenaChestInfo>("DialogArenaChestInfo").Initialize(3);
    game.Shot("arena-chests");
    game.Tap("btnChest2");
    game.Shot("arena-chest-box");

    ShowDialog<DialogChestPreview>("DialogChestPreview", {.closeAllBefore = true}).ChestData = {
        .chestType = ChestType::RoyalPack,
        .FromMetal = 900,
        .ToMetal = 1200,
        .AmmoCount = 8,
        .AbsolutelyGoodAmmo = 1,
        .ProbabilityBestAmmoCount = 2};
    game.Shot("preview");
    ShowDialog("DialogVideoChest", {.closeAllBefore = true});
    game.Shot("video-chest");
}

const Tour tour("chests", Walk, Account::Beginner);

}  // namespace
