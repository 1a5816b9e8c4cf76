/*
 * Asks the server for the player's avatar when the page starts, hides the gear once the answer
 * arrives, and leads back to the main menu.
 */
#include "core/about/coffee_shop.h"

#include "core/pages/scene_switcher.h"
#include "core/protocol/client.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

void CoffeeShop::Launch() {
    btnBack->onClick.Add(this, &CoffeeShop::BtnBack_Click);
    // Bound before the request goes out, so that no answer can come in unheard.
    client().requestPlayerAvatarComplete.Bind(this, &CoffeeShop::On_requestPlayerAvatarComplete);
    client().RequestPlayerAvatar();
}

void CoffeeShop::BtnBack_Click() {
    SceneSwitcher::instance->ShowMainMenu();
}

void CoffeeShop::On_requestPlayerAvatarComplete() {
    loadingGear->SetActive(false);
}
