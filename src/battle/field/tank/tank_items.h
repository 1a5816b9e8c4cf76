#pragma once

#include "engine/scene/component.h"

class ParticleSystem;

// What a hit can leave on a tank for some turns.
enum class LockType { None, MoveAndTarget, Shot, Poison, ResetTarget, Shield, HealthUp };

// The one-shot effects that are shown at a tank.
enum class TankEffector { Healthup, Target, FuelUp, ResetTarget };

// One status item on a tank.
struct TankItems {
    int id = 0;
    LockType type = LockType::None;
    int turnCount = 1;  // the current turn included
    int damage = 0;     // of poison, each turn
};

// The marker that shows one kind of status item on a tank.
class TankLock final : public Component {
public:
    bool enable = false;
    Ref<ParticleSystem> particle;

    void Show();
    void Hide();
};
