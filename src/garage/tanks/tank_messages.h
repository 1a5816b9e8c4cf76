#pragma once

#include <string>
#include <vector>

#include "core/protocol/message_family.h"

struct C_LevelupInfo;
struct C_PlayerTank;
struct C_TankInfo;
struct TankUpdateResult;

// The tank catalogue, the player's own tanks, and their selection and upgrades.
class TankMessages : public virtual MessageFamily {
public:
    void RequestAvailableTankBuy();
    void RequestPlayerTank();
    void ChangePlayerTank(int TankId);
    bool RequestUpdateTank(int TankId, int UpLevel, bool ByGem);

    // Older home-base requests that the protocol still knows. No screen sends them.
    void RequestOilColect();
    void RequestUpdateMetalColector(bool Gem, int UpLevel);
    void RequestUpdateTankShop(bool Gem, int UpLevel);
    bool RequestBuyUpdateTime(std::string_view name);
    bool RequestUpdateComplete(std::string_view name);

    Callback<const std::vector<C_TankInfo>&> RequestAvailableTankBuyComplete;
    Callback<const std::vector<C_PlayerTank>&> RequestPlayerTankComplete;
    Callback<const C_PlayerTank&> changePlayerTankComplete;
    Callback<const TankUpdateResult&> UpdateTankComplete;
    Callback<int> requestOilColectComplete;

protected:
    void RegisterTankEvents();
};

C_PlayerTank ConvertJsonToC_PlayerTank(const Json& json);
C_LevelupInfo ConvertJsonToC_LevelupInfo(const Json& json);
