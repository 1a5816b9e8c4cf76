#pragma once

#include "engine/scene/component.h"

class Animator;
class Label;

// Shows over an opponent's tank what share of its health it paid to take a used card back.
class RestoreCardDamage final : public Component {
public:
    Ref<Label> txtDamage;
    Ref<Animator> animator;

    void Show(float position_x, float position_y, int damage);
    void _Hide();
};
