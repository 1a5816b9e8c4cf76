#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Animator;
class Button;
class Image;
class Label;
class ParticleSystem;

// An ammo as a plain button, with a badge for the tank's damage multiplier. The HUD deals cards instead.
class BattleAmmoButton final : public Component {
public:
    // The id -1 has a picture but no figures.
    void SetIcon(const Sprite& iconSprite, int BulletId, int tankDamage);
    void SetBorder(const Sprite& sprite);
    void Disable();
    void Select(bool selected);
    void CheckMultiplier(bool show);
    void DarkPanel(bool show);
    void LevelupRage();

    void Setup() override { ShowBadge(1); }

    Ref<Object> obj1_5x, obj2x, obj3x;
    Ref<ParticleSystem> fireParticleSystem;
    Ref<Object> skullIcon, healthIcon, shieldIcon, darkPanel;
    Ref<Button> button;
    Ref<Image> borderImage, iconImage;
    Ref<Label> txtAmmoLevel, txtDamage;
    Ref<Animator> anim;
    bool isDark = false;
    bool isDisabled = false;

private:
    void ShowBadge(float multiplier);

    bool _selected = false;
};
