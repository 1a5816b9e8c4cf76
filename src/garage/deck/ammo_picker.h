#pragma once

#include <array>
#include <vector>

#include "battle/shot/game_bullet.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer.h"
#include "ui/dialogs/dialog.h"

class Image;
class ScrollView;

// What an ammo does, unfolding beside its card while the card is held.
class BulletInfoPanel final : public Component {
public:
    void Show(int ammoId, int tankDamage, int ammoLevel);
    void Hide();

    Ref<Image> image, badge;
    Ref<Label> Header, Damage, comments;

private:
    void FrameStep() override;
    void Unfold(float amount);

    bool isFadeIn = false;
    bool isFadeOut = false;
    float fadeStartTime = 0;
};

// A card of the ammo picker. One that the player does not own points the way to the workshop.
class SelectBulletButton final : public PointerHandler {
public:
    int bulletId = 0;
    Callback<int /*ammoId*/> OnClick;
    Callback<> OnPress, OnRelease;
    Ref<Image> Border, imgIcon, badge;
    Ref<Label> txtLevel, txtDamage;

    void btn_NoWeaponClick();

private:
    void Launch() override;
    void PointerDown(const PointerEvent&) override;
    void PointerUp(const PointerEvent&) override { OnRelease(); }
    void Click(const PointerEvent&) override;

    float pressTime_ = 0;
};

// Every ammo by weight class. The OK action finds the chosen one in `SelectedBulletId`.
class DialogSelectBullet final : public Dialog {
public:
    std::vector<GameBullet> allBullets;
    int SelectedBulletId = -1;
    int lastSelectedBulletId = -1;  // the list opens on this one

    Ref<ScrollView> scrollRect;
    Template SelectBulletButtonPrefab;
    std::array<Ref<Object>, 3> sections;  // light, medium, heavy
    Ref<BulletInfoPanel> bulletInfoPanel;
    Ref<Button> btnWorkshop;

private:
    void Launch() override;
    void PhysicsStep() override;
    void AddSection(Object& section, AmmoType weightClass, float& y);
    void AddCard(int ammoId, Vec2 place);
    void SelectBulletButton_Click(int ammoId);
    void btnTir_OnPointerDown(const SelectBulletButton& card);

    bool playAnimation = false;
    float scrollPos = 0;
    float yVelocity = 0;
};

// Says that the player lacks an ammo, and leads to the workshop.
class DialogNoAmmo final : public Dialog {
public:
    Ref<Button> OkButton;

private:
    void Launch() override;
};
