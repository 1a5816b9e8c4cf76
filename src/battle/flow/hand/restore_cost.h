#pragma once

#include <vector>

#include "engine/scene/object.h"

class Animator;
class Label;

// Shows what share of the player's health a card that came back has cost, and flies that loss to the health bar.
class CardRestoreCostDisplayer final : public Component {
public:
    void Show(int healthDec);
    // For the clip.
    void _StartParticles() { emit(); }

    // The way from one point to another, swinging to alternate sides. It leaves out the start.
    std::vector<Vec2> PathBetween(Vec2 start, Vec2 end) const;

    Ref<Label> txtHealthDecPercent;
    Ref<Animator> animator;
    Ref<Object> effectStartPosition;
    Template prefab;
    Template impactParticle;
    float duration = 1;
    float tel = 100;  // how far the path swings
    int curveParts = 2;

private:
    void emit();
    void Arrive(Object& effect);
};
