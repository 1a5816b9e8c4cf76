/*
 * Takes two walks from the deck page, both entered through OpenDeck. WalkDeck swaps a card,
 * upgrades another and ends in the search for a battle. WalkWorkshop starts from a beginner's
 * locked cards, goes through the ammo picker to the ammo shop, and buys and opens a chest there.
 */
#include "core/scene_names.h"
#include "engine/ui/scroll_view.h"
#include "tools/tours/tour.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

void OpenDeck(Tourist& game) {
    game.SignIn();
    game.Wait(2);
    game.Tap("btnBattle");
    game.Wait(1.6f);
}

void WalkDeck(Tourist& game) {
    OpenDeck(game);
    game.Shot("deck", 1.2f);
    game.Tap(Vec2{680, 80});
    game.Shot("deck-details");
    game.Tap("btnUse");
    game.Shot("deck-choosing");
    game.Tap("slot1");
    game.Wait(1);
    game.Tap("btnTankPayload");
    game.Shot("deck-payload");
    game.Back();
    game.Tap("slot3");
    game.Tap("btnUpdate");
    game.Shot("ammo-upgrade");
    game.Tap("btnUpgrade");
    game.Shot("ammo-reveal-start", 0.9f);
    // The number is a wait before the picture, so this one comes three seconds after the one
    // above, in the same animation.
    game.Shot("ammo-reveal", 3);
    game.Tap("AmmoReveal");
    game.Wait(2.5f);
    ShowDialog("DialogLowPayload", {.closeAllBefore = true});
    game.Shot("deck-low-payload");
    game.Tap("btnEdit");
    // With the answers held back no battle can be found, so the search is still on screen when it
    // is pictured. They are never released, so a step that needs the server can't be added after
    // this.
    game.wire().holdAnswers = true;
    game.Tap("btnStartBattle");
    game.Shot("deck-search", 1.5f);
}

void WalkWorkshop(Tourist& game) {
    OpenDeck(game);
    game.Drag({680, 100}, {680, 600});
    game.Shot("deck-locked");
    game.Tap("btnAllAmmo");
    game.Wait(2);
    // Works on the dialog opened last, so the picker has to be open by now. Setting the position
    // fixes which picks are in view before pick5 is reached for.
    DialogManager::instance->GetLastDialog()->object().GetInChildren<ScrollView>()->SetVerticalPosition(1);
    // The pointer stays down while the picture is taken, to show what a long press brings up, and
    // has to be released before the next tap.
    game.PointerDown(game.Reach("pick5"));
    game.Shot("ammo-picker", 0.8f);
    game.PointerUp();
    game.Tap("pick0");
    game.Shot("ammo-not-owned");
    game.Tap("DialogNoAmmo/btnOK");
    game.Until(SceneName::AmmoShop);
    game.Shot("ammo-workshop", 3);
    game.Tap("btnShowResources");
    game.Shot("ammo-workshop-help");
    game.Back();
    game.Tap("chest1");
    game.Shot("ammo-workshop-chest");
    game.Tap("btnBuy");
    game.Tap("btnAccept");
    game.Wait(2.5f);
    game.Tap("ChestDisplayer");
    game.Shot("ammo-workshop-chest-opened", 1.5f);
}

const Tour deck("deck", WalkDeck);
const Tour workshop("workshop", WalkWorkshop, Account::Beginner);

}  // namespace
