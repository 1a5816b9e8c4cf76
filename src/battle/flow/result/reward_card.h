#pragma once

#include "core/enums.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Animator;
class Image;
class Label;
class RigidBody;

// The card that pops out of a destroyed opponent, comes forward at a tap and then flies to the player's tank.
class BattleReward final : public Component {
public:
    // The weight class `None` makes it a metal card.
    void Initialize(int ammoId, int count, AmmoType weightClass, Vec2 endPosition, Vec2 myTankPosition);
    void Click();
    void Hide();

    Ref<Image> sprBack, sprIcon;
    Sprite brdLight, brdMedium, brdHeavy, brdMetal;
    Ref<Label> txtCount;
    Ref<Animator> animator;
    Ref<RigidBody> rg;

private:
    void ShowFace(const Sprite& back, const Sprite& icon, int count);
    void LeavePhysics();

    Vec2 _endPosition;
    Vec2 _myTankPosition;
};
