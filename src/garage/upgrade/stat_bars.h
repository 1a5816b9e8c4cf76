#pragma once

#include "engine/core/ref.h"

class TwoPartBarController;
struct C_TankInfo;

// A tank's four figures with what its next level adds, each measured against the best in the catalogue.
struct TankStatBars {
    Ref<TwoPartBarController> health;
    Ref<TwoPartBarController> damage;
    Ref<TwoPartBarController> fuel;
    Ref<TwoPartBarController> enginePower;

    void Show(const C_TankInfo& row, const C_TankInfo* next) const;
};
