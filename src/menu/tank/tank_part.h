#pragma once

#include <utility>
#include <vector>

#include "engine/scene/object.h"

// The tint of a tank that the player cannot have yet.
inline constexpr Color kDimmedTank{0.5f, 0.5f, 0.5f, 1};

// A part of a tank that only some levels have.
class InMenuTankPartController final : public Component {
public:
    std::vector<bool> showLevels;  // entry 0 is level 1

    void ReDraw(int level) {
        object().SetActive(level >= 1 && std::cmp_less_equal(level, showLevels.size()) && showLevels[level - 1]);
    }
};

using CanvasTankPartController = InMenuTankPartController;
