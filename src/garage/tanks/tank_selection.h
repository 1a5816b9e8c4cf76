#pragma once

#include "core/state/shared_info.h"

// Makes it the tank that the menu shows and that goes into battle, as the server has confirmed it.
inline void SelectInProfile(const C_PlayerTank& tank) {
    ProfileData& profile = SharedInfo::profileData;
    profile.SelectedTankId = tank.TankId;
    profile.SelectedTankLevel = tank.Level;
    profile.SelectedTankSkin = tank.selectedSkin;
}
