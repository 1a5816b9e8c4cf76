/*
 * Each entry joins a weapon's id to its launch call, damage list, traits and shell template, and
 * the shells all use the same plain behaviour. Templates are keyed by shell id, which equals the
 * weapon id unless the entry sets a shell of its own. Two entries define no template and fire one
 * that another entry defines.
 */
#include "battle/shot/game_bullet.h"
#include "battle/shot/launcher.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"

// The weapons whose shells are plain: what sets them apart is their look, their blast and how the launcher fires them.
namespace {

using namespace hue;

// clang-format off
const WeaponEntry tripleBounce{{
    .id = 0,
    .traits = {.botNever = true, .notAgainstExperts = true},
    .templates = {
        {0, {kind::Plain, {"green_ball", Trail::Ribbon, Green}, {Blast::Fire, 62, 28, 3},
             {.radius = 9, .bounciness = 0.45f, .spin = -400}, {Muzzle::Puff, "shotSpring"}}},
    },
}};

// The weapon is 1 but its shell is 2, so the template is keyed 2.
const WeaponEntry stream{{
    .id = 1,
    .fire = [](Shooter& shooter) { shooter.StartStream(0.09f, &Shooter::ShootStream); },
    .shell = 2,
    .damages = 10,
    .templates = {
        {2, {kind::Plain, {"water_drop", Trail::Bubbles, White}, {Blast::Water, 30, 10},
             {.radius = 5, .seeForward = true}, {Muzzle::Energy, "shotSlime"}}},
    },
}};

// Has no template: shell 4 is the copper ball defined by fanOfFive, so a change to that ball shows
// here too. The three angles go with three damages; keep the counts equal.
const WeaponEntry tripleShot{{
    .id = 3,
    .fire = [](Shooter& shooter) { shooter.ShootFan({0, 5, -5}); },
    .shell = 4,
    .damages = 3,
}};

// The angles start with the middle shot and step by 3.5 degrees, so the fan spans 14 degrees
// against the 10 of tripleShot. Its own id, 4, is also the shell id that other entries borrow.
const WeaponEntry fanOfFive{{
    .id = 4,
    .fire = [](Shooter& shooter) { shooter.ShootFan({0, -3.5f, -7, 3.5f, 7}); },
    .damages = 5,
    .templates = {
        {4, {kind::Plain, {"copper_ball", Trail::Ribbon, Amber}, {Blast::Fire, 42, 18},
             {.radius = 6}, {Muzzle::Cannon, "shotMedium"}}},
    },
}};

// The shortest form of an entry: with no launch call, damage list or traits given, those keep
// their defaults.
const WeaponEntry fireShot{{
    .id = 5,
    .templates = {
        {5, {kind::Plain, {"fire_shot", Trail::Rocket, Orange, 50}, {Blast::Fire, 55, 28},
             {.seeForward = true}, {Muzzle::Cannon, "shotMedium"}}},
    },
}};

// The third blast value is the crater: 80 here, the deepest cut in this table and nearly as large
// as the blast of 85.
const WeaponEntry craterMaker{{
    .id = 20,
    .templates = {
        {20, {kind::Plain, {"big_bomb", Trail::Sparks, Yellow}, {Blast::Dirt, 85, 80},
              {.radius = 11, .spin = -200}, {Muzzle::Heavy, "shotMortar", "fuseLoop"}}},
    },
}};

// ShootShutgun returns a sequence, so it has to go through Start on the shooter, unlike the direct
// calls elsewhere.
const WeaponEntry shotgun{{
    .id = 24,
    .fire = [](Shooter& shooter) { shooter.Start(shooter.ShootShutgun()); },
    .damages = 10,
    .templates = {
        {24, {kind::Plain, {"pellet", Trail::Streak, Yellow}, {Blast::Fire, 24, 8},
              {.radius = 3}, {Muzzle::Heavy}}},
    },
}};

// Zero gravity keeps the slug on its line of aim, and the straight trait goes with it; change both
// together, here and in rifle.
const WeaponEntry revolver{{
    .id = 26,
    .fire = [](Shooter& shooter) { shooter.ShootColt(); },
    .damages = 3,
    .traits = {.straight = true, .botNever = true, .notAgainstExperts = true},
    .templates = {
        {26, {kind::Plain, {"slug", Trail::Streak, Amber}, {Blast::Metal, 30, 12},
              {.radius = 4, .gravity = 0, .seeForward = true}, {Muzzle::Gun, "shotLight"}}},
    },
}};

const WeaponEntry rifle{{
    .id = 28,
    .fire = [](Shooter& shooter) { shooter.ShootRifle(); },
    .damages = 10,
    .traits = {.straight = true, .botNever = true, .notAgainstExperts = true},
    .templates = {
        {28, {kind::Plain, {"tracer", Trail::Streak, Yellow}, {Blast::Fire, 22, 8},
              {.radius = 3, .gravity = 0, .seeForward = true}, {Muzzle::Gun, "shotBurst"}}},
    },
}};

const WeaponEntry refuel{{
    .id = 35,
    .fire = [](Shooter& shooter) { shooter.ShootFuel(); },
    .templates = {
        {35, {kind::Plain, {"fuel_can", Trail::Bubbles, Amber}, {Blast::Inferno, 56, 24},
              {.radius = 9, .spin = -420}, {Muzzle::Puff, "powerUp"}}},
    },
}};

// The shell is as plain as the rest and does not steer in flight. Only the trait sets this
// weapon's aiming apart.
const WeaponEntry autoAim{{
    .id = 36,
    .traits = {.autoAims = true},
    .templates = {
        {36, {kind::Plain, {"smart_shell", Trail::Ribbon, Green, 44}, {Blast::Energy, 52, 24},
              {.seeForward = true}, {Muzzle::Cannon, "shotPlasma"}}},
    },
}};

// Power is read once, as the trigger call is made, and that one value is handed to the whole
// burst.
const WeaponEntry salvo{{
    .id = 47,
    .fire = [](Shooter& shooter) { shooter.ShootBurst(shooter.Power(), 3, 0.2f); },
    .damages = 5,
    .traits = {.splash = true},
    .templates = {
        {47, {kind::Plain, {"salvo_rocket", Trail::Rocket, Orange}, {Blast::Fire, 42, 18},
              {.radius = 5, .seeForward = true}, {Muzzle::Cannon, "shotRocket"}}},
    },
}};

const WeaponEntry boulder{{
    .id = 52,
    .templates = {
        {52, {kind::Plain, {"boulder", Trail::Mist, Sand}, {Blast::Rock, 58, 36},
              {.radius = 14, .spin = -260}, {Muzzle::Puff, "shotThrow"}}},
    },
}};

const WeaponEntry fireball{{
    .id = 54,
    .templates = {
        {54, {kind::Plain, {"fireball", Trail::Fire, Orange, 90}, {Blast::Inferno, 68, 30},
              {.radius = 11, .seeForward = true}, {Muzzle::Heavy, "shotFire", "flameLoop"}}},
    },
}};

// Borrows shell 4 from fanOfFive, as tripleShot does, so removing that template would leave both
// without a shell.
const WeaponEntry testStream{{
    .id = 100,
    .fire = [](Shooter& shooter) { shooter.StartStream(0.05f, &Shooter::TestShoot); },
    .shell = 4,
    .damagesOf = 0,
}};

// No separate shell id is given, so the entry and its template must use the same constant.
const WeaponEntry rage{{
    .id = kRageAmmoId,
    .fire = [](Shooter& shooter) { shooter.ShootRage(); },
    .traits = {.tableless = true},
    .templates = {
        {kRageAmmoId, {kind::Plain, {"rage", Trail::Fire, Red, 130}, {Blast::Inferno, 95, 50},
                {.radius = 14, .seeForward = true}, {Muzzle::Heavy, "shotHeavy", "flameLoop"}}},
    },
}};
// clang-format on

}  // namespace
