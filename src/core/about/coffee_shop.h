#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Button;

// The main menu's coffee-shop page: a way back, and a gear that turns until the player's avatars are known.
class CoffeeShop final : public Component {
public:
    Ref<Object> loadingGear;
    Ref<Button> btnBack;
    Callback<> showMainMenu;

private:
    void Launch() override;
    void BtnBack_Click() { showMainMenu(); }
    void On_requestPlayerAvatarComplete();
};
