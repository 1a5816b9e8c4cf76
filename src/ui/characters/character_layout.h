#pragma once

#include "ui/kit/place.h"

class Puppet;

// Everyone who speaks.
enum class Character {
    Captain,   // the tutorial's guide on the left, who also announces what is new
    Engineer,  // the guide on the right
    Private,   // raises the alarm before the first battle
    General,   // the enemy
    Adjutant,  // the enemy's deputy
    Salesman,
    Mechanic,
    OldMan,
    GunDealer,
};

enum class Facing { Right, Left };

inline constexpr Vec2 kCharacterSize{340, 440};

// A character that breathes, blinks and talks, as tall as its place, or at `kCharacterSize` when the place has no
// size. It is cut off at the waist: stand it on the screen's lower edge or behind a counter. The puppet's object is
// left unanimated, for the caller to slide or fade.
Puppet& BuildCharacter(Object& parent, Character who, kit::Place place, Facing facing = Facing::Right);
