#pragma once

#include <map>
#include <utility>
#include <vector>

#include "battle/field/layers.h"
#include "battle/shot/effects/blasts.h"
#include "battle/shot/effects/effect.h"
#include "battle/shot/effects/trails.h"
#include "battle/shot/muzzle_flash.h"

class Shellik;
class Shooter;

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

// What the rest of the game knows of an ammo without firing it.
struct WeaponTraits {
    bool straight = false;        // flies straight, so it is aimed by pointing the barrel at the target
    bool ghost = false;           // goes through the ground
    bool splash = false;          // hurts all around where it comes down, so it need not hit
    bool spendsList = false;      // its one shell spends the whole damage list in its own way
    bool piercesShields = false;  // a shield does not stop it
    bool tableless = false;       // fired without a row of the ammo table, and makes no rage
    bool heals = false;           // the card shows a heal rather than a damage
    bool shields = false;         // the card shows a shield
    bool autoAims = false;        // its tank first turns its barrel onto the enemy, then fires
    bool needsNoAim = false;      // a bot that cannot aim plays it first
    bool botNever = false;        // a bot never takes it into battle
    int botReserve = 0;           // from 1: a bot facing a strong enemy adds these, in this order
    bool notAgainstBeginners = false;
    bool notAgainstExperts = false;
};

// One ammo, all in the file that defines it: how the launcher fires it, its templates and its traits.
struct Weapon {
    int id = 0;
    // What the launcher does with it. Without one it fires a single shell from `shell`, with the first damage or, when
    // it `spendsList`, with all of them.
    void (*fire)(Shooter&) = nullptr;
    int shell = -1;      // the template that it fires, when it is not that of its own id
    int damagesOf = -1;  // the ammo whose damage list it spends, when it is not its own
    int damages = 1;     // the entries of that list that it reads, which its row in the server's table must give
    WeaponTraits traits;
    std::vector<std::pair<int, ShellSpec>> templates;  // by template index: its own id, and `PartOf` it for its parts
};

// Adds a weapon to the game when the program starts. Each weapon's file defines one, and the build links in every file
// of this folder, so no list names them.
struct WeaponEntry {
    explicit WeaponEntry(Weapon weapon);
};

// Every weapon, by ammo id.
const std::map<int, Weapon>& Weapons();
const Weapon* FindWeapon(int ammoId);
const WeaponTraits& TraitsOf(int ammoId);  // none for an unknown id

// The templates of all weapons, by template index.
const std::map<int, ShellSpec>& WeaponTable();

Template ShellTemplate(int index);
std::map<int, Template> ShellTemplates();
