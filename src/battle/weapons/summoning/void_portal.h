#pragma once

#include <vector>

#include "battle/shot/shot_records.h"
#include "engine/scene/object.h"

class Animator;

// A whirl that slows the tanks in its range, and blasts when the next Shot phase begins. That phase does not wait for
// it.
class VoidPortalObject final : public Component {
public:
    static constexpr float Range = 100;

    // The open ones, oldest first. Each takes itself off the list, also when its battle ends.
    static inline std::vector<Ref<VoidPortalObject>> lists;

    static bool AnyInRange(Vec2 position);
    static void NextTurnForAll();

    // The damage includes the tank's.
    void Initial(const ShotOrigin& origin, int damage);

    Ref<Animator> animator;
    Template impactPref;
    Template blast;
    int takhrib = 0;

    void Destroyed() override { Unlist(); }

private:
    void NextTurn();
    bool IsInRange(Vec2 position) const;
    void Explode();
    void Unlist();

    ShotOrigin origin_;
    int _damage = 0;
    int turnRemains = 0;
};
