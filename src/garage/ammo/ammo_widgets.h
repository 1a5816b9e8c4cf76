#pragma once

#include "core/enums.h"
#include "ui/dialogs/dialog.h"

class Image;
class Sprite;

// An ammo's picture in a frame.
class AmmoIcon : public Component {
public:
    void Initial(const Sprite& ammo, const Sprite& frame);

    Ref<Image> ammoImage, borderImage;
};

using BulletIconChanger = AmmoIcon;

// The same for the list of what an arena unlocks: grey while it is out of reach.
class ArenaAmmoButton final : public AmmoIcon {
public:
    void Show(int ammoId, bool disable);
};

// Makes an object show an ammo, filling its rectangle.
ArenaAmmoButton& AddArenaAmmo(Object& holder);

// A card of a tank's hand, which fans out among its fellows and then turns face up.
class TankAmmoButton final : public Component {
public:
    void Initial(int ammoId, int index, int count, Callback<int /*ammoId*/> click);
    void Flip();
    void Hide();
    int GetId() const { return _ammoId; }

    Ref<Button> btn;
    Ref<Image> bulletIcon, badge;
    Ref<Label> txtLevel, txtDamage;
    Ref<Animator> anim;

private:
    Sequence FanOut(int index, int count);

    int _ammoId = -1;
};

void BuildTankAmmoButton(Object& root);

// Confirms a price in gems.
class DialogAcceptBuyAmmo final : public Dialog {
public:
    ResourceType resourceType = ResourceType::Metal;
    int value = 0;
    Ref<Label> txtValue;
    Ref<Image> Icon;

private:
    void FrameStep() override;
};
