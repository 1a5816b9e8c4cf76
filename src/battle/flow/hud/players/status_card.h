#pragma once

#include "engine/scene/component.h"

class Animator;
class Image;
class Label;
struct TankItems;

// The small card under a health bar that stands for a status item, and the turns it has left.
class EffectiveCard final : public Component {
public:
    void Initial(const TankItems& data);
    void SetText(int turnCount);
    void Hide();

    int id = 0;
    Ref<Image> icon;
    Ref<Label> txtTurnCount;
    Ref<Animator> animator;
};
