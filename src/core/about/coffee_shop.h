#pragma once

#include "engine/scene/component.h"

class Button;

// The main menu's coffee-shop page: a way back, and a gear that turns until the player's avatars are known.
class CoffeeShop final : public Component {
public:
    Ref<Object> loadingGear;
    Ref<Button> btnBack;

private:
    void Launch() override;
    void BtnBack_Click();
    void On_requestPlayerAvatarComplete();
};
