#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "ui/kit/theme.h"

// What covers what on the result screen. The tanks stand in front of the shade until the rewards come up.
namespace result_sorting {

inline constexpr int kLayer = layer::Screen + 60;
inline constexpr Sorting kShade{kLayer, 10};
inline constexpr Sorting kFront{kLayer, 20};

inline constexpr const char* kTanksInFront = "ResTank";
inline constexpr const char* kTanksBehind = "ResBackTank";

// `number` is 1 to 6, from back to front.
inline Sorting OfTank(std::string_view layerName, int number) {
    return {kLayer, (layerName == kTanksInFront ? kShade.order : 0) + number};
}

}  // namespace result_sorting
