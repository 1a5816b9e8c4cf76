#pragma once

#include <string>
#include <vector>

#include "core/enums.h"
#include "core/util/safe_int.h"
#include "net/battle_terms.h"

struct AmmoUpdateRequire;
struct C_AmmoInfo;

using terms::kRageAmmoId;

// One kind of ammo as the battle, the deck and the shop see it. How it flies and how large a crater it leaves
// belong to its projectile.
struct GameBullet {
    SafeInt bltID;
    std::string Name = "blt";
    bool Enabled = false;  // set on the deck screen's copies
    AmmoType type = AmmoType::None;
    AmmoElement elementType = AmmoElement::Misc;
    std::vector<int> Damage;  // of each part of the shot, at level 1
    int RemainingTime = 0;    // not 0 while it is "coming soon"
    int LevelRequire = 0;     // the arena that unlocks it
    int Weight = 0;
    float rageMultiplier = 0.5f;  // the share of wasted damage that becomes rage

    static GameBullet FromCatalogue(const C_AmmoInfo& row);

    // How the bot and the aim preview treat an ammo: it flies straight, passes through the ground, covers an area.
    static bool IsMoveLinear(int ammoId);
    static bool IsGhost(int ammoId);
    static bool IsSplash(int ammoId);

    // The price of the level after this one; null at the top.
    const AmmoUpdateRequire* GetUpdateRequires(int thisLevel) const;
    int GetMaxLevel() const;

    int TotalDamage() const;
    // The one figure that a card shows. The tank's bonus is shared among the parts, and what does not divide is lost.
    int DamageAt(int level, int tankDamage = 0) const;
};

// The deck screen's working list of ammo.
namespace ClAllBulletes {

extern std::vector<GameBullet> AllBulletes;

void InitBulletes();

}  // namespace ClAllBulletes
