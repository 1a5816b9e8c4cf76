#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"

class Animator;
class Image;
class Label;

// The cards collected toward the next level: blue while some are missing, green once there are enough.
class SpriteUpgradeBar final : public Component {
public:
    Ref<Image> objBlue;
    Ref<Image> objGreen;
    Ref<Label> txt;
    int Max = 100;
    float Value = 57;
    bool maxLimit = false;  // never show more than `Max`

    void LateFrameStep() override;
};

// One reward as a card. Its template sets the frame and the flourish, and has only the parts that its use needs.
class ChestItemController final : public Component {
public:
    Ref<Image> icon;
    Ref<Label> textMesh;  // the amount
    Ref<Object> newMarker;
    Ref<Label> txtAmmoName;
    Ref<Label> txtAmmoType;
    Ref<Label> txtLevel;
    Ref<SpriteUpgradeBar> bar;
    Ref<Label> txtvalue;  // the running total
    Ref<Animator> animator;
    float fill = 0;  // how far the total has run; the animation drives it

    // The picture, the amount and the names.
    void Describe(ShopStuffType kind, int id, int amount, bool isNew);
    // Flies out of a chest, and leaves for good.
    void Show();
    void Hide();
    // Appears on its own, and counts up from what the player has now.
    void ShowOnlyCard(ShopStuffType kind, int id, int amount);
    void HideOnlyCard();
    // A card has to be seen for a moment before a tap may send it off.
    bool CanHide() const;

    void _DisplayerBurst_SFX();
    void _EpicDisplayerBurst_SFX();
    void _EpicDisplayerStart_SFX();

    void FrameStep() override;

private:
    void ShowAmmoProgress(int ammoId);
    void ShowTankProgress(int tankId);
    void ShowRunningTotal();

    int oldBarValue = 0;
    int newBarValue = 0;
    float dt = 0;
};
