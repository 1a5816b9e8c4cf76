#pragma once

#include "engine/physics/physics.h"

// The battlefield's sorting layers, from back to front. The interface starts at 100.
namespace layer {
inline constexpr int BackGround = -80;
inline constexpr int Objects = -40;
inline constexpr int Ground = -30;     // earth, crater marks, outline and grass
inline constexpr int TankLoole = -10;  // just behind the tanks
inline constexpr int Tanks = 0;
inline constexpr int Debris = 10;
inline constexpr int Gifts = 20;
inline constexpr int Shells = 30;
inline constexpr int Effects = 40;
inline constexpr int Weather = 50;
inline constexpr int Aim = 60;
inline constexpr int DamageNumbers = 70;
inline constexpr int Flash = 90;
}  // namespace layer

// The physics layers (`Object::layer`). Gravity is `Physics::kGravity`, and a shell has mass 1.
enum PhysicsLayer : int {
    DefaultLayer,    // touches everything that does not refuse it
    TerrainLayer,    // the ground, named and tagged "Terrain"
    PlayerLayer,     // a tank's one collider
    ObjectLayer,     // crates, barrels and towers
    WallLayer,       // the bumpers at the two edges, named "Wall": shells bounce off them
    ShellLayer,      // shells never hit each other
    WheelPartLayer,  // shells that do hit their own kind
    PiercingLayer,   // shells that pass shield bubbles
    ShieldLayer,     // bubbles: only shells touch them
    DebrisLayer,     // wreckage and gift bodies: they only lie on the ground, between the walls
};

inline constexpr PhysicsLayer TankLooleLayer = DebrisLayer;  // the loose parts of a destroyed tank

// Tells the physics who touches whom. `BuildBattlefield` calls it.
void ApplyCollisionRules();
