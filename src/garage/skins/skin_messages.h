#pragma once

#include <string>
#include <vector>

#include "core/protocol/message_family.h"

struct C_PlayerTank;
struct TankSkins;

// The table of every tank's skins, and the choice of the one that a tank wears.
class SkinMessages : public virtual MessageFamily {
public:
    bool RequestSkins();
    void ChangeTankSkin(int tankId, std::string_view skinName);

    Callback<const std::vector<TankSkins>&> requestSkinsComplete;
    Callback<const C_PlayerTank&, const std::string& /*skinName*/> changeTankSkinComplete;

protected:
    void RegisterSkinEvents();
};
