#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/util/xml_fields.h"
#include "engine/core/date_time.h"

// The price of raising any ammo of one weight class to one level.
struct AmmoUpdateRequire {
    AmmoType powerType = AmmoType::None;
    int level = 0;  // the level reached
    int Metal = 0;
    int ResourceRequire = 0;  // cards
    int XP = 0;

    XML_FIELDS(AmmoUpdateRequire, powerType, level, Metal, ResourceRequire, XP)
};

// One ammo kind of the catalogue, as the server sends it.
struct C_AmmoInfo {
    int RemainingTime = 0;  // not 0 for ammo that is announced but not yet available
    int Id = 0;
    std::string Name;   // internal, never shown
    int PowerType = 0;  // an AmmoType number
    AmmoElement elementType = AmmoElement::Misc;
    int LevelRequire = 0;     // the arena that unlocks it, not an XP level
    std::vector<int> Damage;  // of each projectile or part
    int Weight = 1;
    float RageRatio = 0.5f;

    // These cards show a heart or a shield in place of the skull.
    static bool IsHealthyAmmo(int ammoId);
    static bool IsShieldAmmo(int ammoId);

    // The price of the level after this one; null at the top.
    const AmmoUpdateRequire* GetUpdateRequires(int thisLevel) const;
    int GetMaxLevel() const;

    XML_FIELDS(C_AmmoInfo, RemainingTime, Id, Name, PowerType, elementType, LevelRequire, Damage, Weight, RageRatio)
};

// An ammo kind that the player owns.
struct C_PlayerAmmo {
    int AmmoId = 0;
    int ResourceCount = 0;  // cards collected toward the next level
    int Level = 0;
};

// The server's answer to an ammo upgrade. A refusal may leave the totals out, and the wallet then stays as it is.
struct AmmoUpdateResult {
    std::optional<int> xp;
    int ammoId = -1;
    int level = 0;
    std::optional<int> gem;
    std::optional<int> metal;
    int state = -1;  // 0 when done, anything else when refused
    int cardCount = 0;
};

// The damage multipliers of one ammo level, for light, medium and heavy ammo.
struct UpdateAmmoValue {
    int Level = 0;
    float type1 = 0;
    float type2 = 0;
    float type3 = 0;

    XML_FIELDS(UpdateAmmoValue, Level, type1, type2, type3)
};

// One step of the rage meter: rage from `From` up to, but not including, `To`.
struct C_RageLevel {
    int Level = 0;
    int From = 0;
    int To = 0;

    XML_FIELDS(C_RageLevel, Level, From, To)
};

// The ammo tables that sign-in fetches in one answer. A table that the server left out stays as it was.
struct AmmoCatalogue {
    std::vector<C_AmmoInfo> ammo;
    std::optional<std::vector<UpdateAmmoValue>> multipliers;
    std::optional<std::vector<C_RageLevel>> rageLevels;
    std::optional<std::vector<AmmoUpdateRequire>> updateRequires;
};

// An upgrade scheduled for later, as the older home-base messages describe it.
struct C_DeferredUpdate {
    std::string Name;
    int ObjectId = 0;
    int UpLevel = 0;
    DateTime ExecuteUpdateDate;
};
