#pragma once

#include "engine/core/callback.h"
#include "engine/scene/object.h"

class Animator;
class Button;
class Image;
class Label;
class SelectBullet_Button;

// Pops up over a tapped card of the deck screen, with what can be done to it. A touch anywhere else puts it away.
class SelectedBulletPanel final : public Component {
public:
    void Show(Vec2 position, const SelectBullet_Button& card, bool inDeck);
    void Hide();

    Ref<Label> txtMetalReq, txtLevel, txtDamage;
    Ref<Image> imgIcon, imgBorder, imgElement;
    Ref<Animator> animation;
    Ref<Button> btnRemove, btnUse, BtnInfo, btnUpdate;
    Callback<int /*ammoId*/> ClickUse, ClickRemove;
    bool showing = false;

private:
    void Setup() override;
    void FrameStep() override;
    void btnUse_Click();
    void btnRemove_Click();
    void btnInfo_Click();

    int _ammoId = 0;
};
