#pragma once

#include <map>

#include "battle/field/layers.h"
#include "battle/shot/effects/blasts.h"
#include "battle/shot/effects/trails.h"
#include "battle/shot/muzzle_flash.h"

class Shellik;

// The values of one weapon template: a row of the weapon table.
struct ShellSpec {
    struct Look {
        const char* sprite = nullptr;  // under "shells/", drawn facing right
        Trail trail = Trail::Smoke;
        Color tint;      // of the trail, the glow, the blast and the circle of its reach
        float glow = 0;  // the width of the light around it
    };
    struct Impact {
        Blast blast = Blast::Fire;
        int radius = 50;
        int crater = 25;  // below 0 it raises the ground
        int bounces = 1;  // the contact at which it goes off
        bool everyBounce = false;
    };
    struct Body {
        float radius = 7;
        float gravity = 1;
        float bounciness = 0;
        float friction = 0.4f;
        float angularDrag = 0.05f;
        float spin = 0;  // degrees a second, counter-clockwise
        bool seeForward = false;
        bool trigger = false;
        PhysicsLayer layer = ShellLayer;
    };
    struct Firing {
        Muzzle muzzle = Muzzle::Cannon;
        const char* sound = nullptr;
        const char* flightLoop = nullptr;
    };

    // Adds the weapon's component, and any pieces of its own, to a shell that already has its body, its circle collider
    // and the children "look" and "trail". The effects that it sets are kept; the row gives the others.
    Shellik& (*kind)(Object& root);
    Look look;
    Impact impact;
    Body body;
    Firing firing;
};

// The index of what a weapon throws out; `which` tells its kinds of part apart.
constexpr int PartOf(int templateIndex, int which = 0) {
    return 2000 + 100 * which + templateIndex;
}

// By template index, which is the ammo id but for 1 (template 2), 2 (3), 3 (4) and 45 (22 and 23).
const std::map<int, ShellSpec>& WeaponTable();

Template ShellTemplate(int index);
std::map<int, Template> ShellTemplates();
