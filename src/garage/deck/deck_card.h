#pragma once

#include "battle/shot/game_bullet.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Animator;
class Button;
class Image;
class Label;
class UpgradeBar;

inline constexpr Vec2 kDeckCardSize{111, 176};

// One card of the deck screen, in a slot or in the list. It only draws: the screen says where it goes and what a tap
// on it does.
class SelectBullet_Button final : public Component {
public:
    SelectBullet_Button();

    void Initial(int ammoId, int level);
    void ChangeLevel(int level);
    void Empty();
    // While `enb` is set the card either lights up or turns grey; clearing it brings the usual look back.
    void Highlight(bool highlight, bool enb);
    void Disable(bool notAvailable);
    void Enable();
    // Glides to that anchored position.
    void MoveTo(Vec2 position);
    int Id() const { return bulletInfo.bltID.Get(); }

    Ref<Object> face;  // all that an empty slot does not show
    Ref<Image> icon, border, imgElement;
    Ref<Label> txtLevel, txtDamage, txtWeight, txtAvailableArena;
    Ref<Object> objMaxLevel, objHighlight;
    Ref<UpgradeBar> upgradeBar;
    Ref<Animator> animator;
    Ref<Button> button;
    Sprite EmptyCardBack;

    GameBullet bulletInfo;
    int Level = 1;
    bool empty = true;
    bool highlighted = false;
    bool disabled = false;
    bool isMaxLevel = false;

private:
    void FrameStep() override;
    void Paint(bool grey);

    bool known_ = false;  // the catalogue has this ammo
    bool isMoving = false;
    Vec2 target_;
    float moveTime = 0;
};
