#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "ui/kit/theme.h"

enum class AmmoType;
struct GameBullet;

// What every screen that shows an ammo agrees on.

inline constexpr Color kTopLevelColor{1, 0.848f, 0, 1};
inline constexpr Color kGreyedColor{0.75f, 0.75f, 0.75f, 1};

Tone AmmoTone(AmmoType weightClass);
Sprite AmmoFrame(AmmoType weightClass);
// The frame of that ammo; a plain one for an id that the catalogue lacks.
Sprite AmmoFrame(int ammoId);
Sprite DisabledAmmoFrame();
// What its figure means: a heart for healing, a shield, or a blast.
Sprite AmmoBadge(int ammoId);
bool HasAmmoPicture(int ammoId);

// The cards that the player holds toward its next level.
int OwnedCards(int ammoId);
// The catalogue in the order in which the arenas unlock it.
std::vector<GameBullet> AmmoByArena();
