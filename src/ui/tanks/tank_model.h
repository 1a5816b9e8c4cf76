#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/object.h"

inline constexpr int kTopTankLevel = 15;

// Menu models are about 400 units wide, battle models about 85.
enum class TankView { Menu, Battle };

// Which tank to show, and how.
struct TankLook {
    int id = 1;
    int level = 1;
    std::string skin{};  // empty: the tank's own look
    TankView view = TankView::Menu;
};

// The pieces of a built tank. It faces right and stands on its root's origin. Wheels roll and legs stride by themselves
// as the root travels; flags wave and lamps pulse.
struct TankModel {
    // A piece of the model that comes off whole. Its middle is at its object's origin, but for the barrel's, which is
    // its pivot.
    struct Group {
        Ref<Object> object;
        Vec2 size;
    };
    // One picture, shown from one level to another.
    struct Part {
        Ref<Object> object;
        int firstLevel = 1;
        int lastLevel = kTopTankLevel;
    };

    Ref<Object> root;
    Ref<Object> body;    // all but the running gear: rock this for recoil and rumble
    Ref<Object> extras;  // flag, exhaust pipe and cargo
    Ref<Object> barrel;  // turns about its origin; points right at rotation 0
    Ref<Object> recoil;  // the barrel's pictures: slide this to the left for a shot
    Ref<Object> turret;
    Ref<Object> hull;
    Ref<Object> tracks;  // the running gear, whatever it is
    std::vector<Ref<Object>> wheels;

    Ref<Object> barrelTip;  // under `barrel`: where the flash belongs
    Ref<Object> muzzle;     // under `barrel`: where shells start, clear of the outline at every angle
    Ref<Object> exhaust;    // under `extras`

    // Convex and counter-clockwise, of at most eight points, in the root's space. The same at every level and skin.
    std::vector<Vec2> outline;
    // In the order in which they fly off: extras, barrel, turret, hull, tracks.
    std::array<Group, 5> groups;
    // Those of the other levels too, which are inactive.
    std::vector<Part> parts;
    // What its exhaust and its bursts are tinted with.
    Color fumes;
};

// Builds a tank as a new child of `parent`. A skin that is not on the device gives the plain tank, and an unknown id
// the first tank.
TankModel BuildTankModel(Object& parent, const TankLook& look);

// Whether that very tank and skin can be built, with no stand-in.
bool HasTankModel(const TankLook& look);

// "mtank_7_alvis", "btank_3": the name of a model, and of its bundle when it is downloaded.
std::string TankModelName(const TankLook& look);
