#pragma once

#include <vector>

#include "core/protocol/message_family.h"
#include "engine/core/date_time.h"

struct AmmoCatalogue;
struct AmmoUpdateResult;
struct C_PlayerAmmo;

// The ammo catalogue, the player's own ammo, and its upgrades.
class AmmoMessages : public virtual MessageFamily {
public:
    void RequestAvailableAmmoBuy();
    void RequestPlayerAmmo();
    bool UpdateAmmo(int ammoId, int thisLevel);  // the level before the upgrade

    // An older home-base request that the protocol still knows. No screen sends it.
    void RequestUpdateAmmoShop(bool Gem, int UpLevel);

    Callback<const AmmoCatalogue&> requestAvailableAmmoBuyComplete;
    Callback<const std::vector<C_PlayerAmmo>&, int /*metalRewardCount*/, DateTime /*metalRewardResetTime*/>
        requestPlayerAmmoComplete;
    Callback<const AmmoUpdateResult&> updateAmmoComplete;

protected:
    void RegisterAmmoEvents();
};

C_PlayerAmmo ConvertJsonToC_PlayerAmmo(const Json& json);
// The answer to the catalogue request: the ammo table and the tables that go with it.
AmmoCatalogue ReadAmmoCatalogue(const Json& answer);
