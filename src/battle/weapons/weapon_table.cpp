#include "battle/weapons/weapon_table.h"

#include "battle/shot/effects/effect.h"
#include "battle/weapons/kinds.h"

const std::map<int, ShellSpec>& WeaponTable() {
    using namespace hue;
    // clang-format off
    // {index, {kind, {sprite, trail, tint, glow}, {blast, radius, crater, bounces, every bounce},
    //          {body}, {muzzle flash, firing sound, flight loop}}}
    static const std::map<int, ShellSpec> table{
        // Plain shells
        {0, {kind::Plain, {"green_ball", Trail::Ribbon, Green}, {Blast::Fire, 62, 28, 3},
             {.radius = 9, .bounciness = 0.45f, .spin = -400}, {Muzzle::Puff, "shotSpring"}}},
        {2, {kind::Plain, {"water_drop", Trail::Bubbles, White}, {Blast::Water, 30, 10},
             {.radius = 5, .seeForward = true}, {Muzzle::Energy, "shotSlime"}}},
        {4, {kind::Plain, {"copper_ball", Trail::Ribbon, Amber}, {Blast::Fire, 42, 18},
             {.radius = 6}, {Muzzle::Cannon, "shotMedium"}}},
        {5, {kind::Plain, {"fire_shot", Trail::Rocket, Orange, 50}, {Blast::Fire, 55, 28},
             {.seeForward = true}, {Muzzle::Cannon, "shotMedium"}}},
        {20, {kind::Plain, {"big_bomb", Trail::Sparks, Yellow}, {Blast::Dirt, 85, 80},
              {.radius = 11, .spin = -200}, {Muzzle::Heavy, "shotMortar", "fuseLoop"}}},
        {24, {kind::Plain, {"pellet", Trail::Streak, Yellow}, {Blast::Fire, 24, 8},
              {.radius = 3}, {Muzzle::Heavy}}},
        {26, {kind::Plain, {"slug", Trail::Streak, Amber}, {Blast::Metal, 30, 12},
              {.radius = 4, .gravity = 0, .seeForward = true}, {Muzzle::Gun, "shotLight"}}},
        {28, {kind::Plain, {"tracer", Trail::Streak, Yellow}, {Blast::Fire, 22, 8},
              {.radius = 3, .gravity = 0, .seeForward = true}, {Muzzle::Gun, "shotBurst"}}},
        {35, {kind::Plain, {"fuel_can", Trail::Bubbles, Amber}, {Blast::Inferno, 56, 24},
              {.radius = 9, .spin = -420}, {Muzzle::Puff, "powerUp"}}},
        {36, {kind::Plain, {"smart_shell", Trail::Ribbon, Green, 44}, {Blast::Energy, 52, 24},
              {.seeForward = true}, {Muzzle::Cannon, "shotPlasma"}}},
        {47, {kind::Plain, {"salvo_rocket", Trail::Rocket, Orange}, {Blast::Fire, 42, 18},
              {.radius = 5, .seeForward = true}, {Muzzle::Cannon, "shotRocket"}}},
        {52, {kind::Plain, {"boulder", Trail::Mist, Sand}, {Blast::Rock, 58, 36},
              {.radius = 14, .spin = -260}, {Muzzle::Puff, "shotThrow"}}},
        {54, {kind::Plain, {"fireball", Trail::Fire, Orange, 90}, {Blast::Inferno, 68, 30},
              {.radius = 11, .seeForward = true}, {Muzzle::Heavy, "shotFire", "flameLoop"}}},
        {1000, {kind::Plain, {"rage", Trail::Fire, Red, 130}, {Blast::Inferno, 95, 50},
                {.radius = 14, .seeForward = true}, {Muzzle::Heavy, "shotHeavy", "flameLoop"}}},

        // Bouncing
        {6, {kind::Grenade, {"grenade", Trail::Sparks, Amber}, {Blast::Fire, 75, 36},
             {.radius = 8, .bounciness = 0.2f, .friction = 0.9f, .angularDrag = 4, .spin = 1000},
             {Muzzle::Puff, "shotThrow", "fuseLoop"}}},
        {13, {kind::BounceBomb, {"red_bomb", Trail::Sparks, Yellow}, {Blast::Fire, 44, 12, 10, true},
              {.radius = 10, .bounciness = 0.75f, .spin = -300}, {Muzzle::Cannon, "shotSpring"}}},
        {51, {kind::FiveBounce, {"dice_ball", Trail::Ribbon, Blue}, {Blast::Energy, 60, 28, 5},
              {.radius = 9, .bounciness = 0.72f, .spin = -400}, {Muzzle::Puff, "shotSpring"}}},
        {55, {kind::Basketball, {"basketball", Trail::Streak, White}, {Blast::Fire, 72, 32, 9},
              {.radius = 11, .bounciness = 0.45f, .friction = 0.8f, .spin = 360}, {Muzzle::Puff, "shotThrow"}}},

        // Sticking
        {12, {kind::Arrow, {"arrow", Trail::Streak, White}, {Blast::Fire, 36, 36},
              {.radius = 4, .seeForward = true}, {Muzzle::Puff, "shotThrow"}}},
        {50, {kind::Nuke, {"nuke", Trail::Smoke, Orange, 70}, {Blast::Fire, 160, 95},
              {.radius = 11, .seeForward = true}, {Muzzle::Heavy, "shotHeavy"}}},
        {64, {kind::Thunder, {"storm_cloud", Trail::Sparks, Yellow}, {Blast::Electric, 62, 30},
              {.radius = 9}, {Muzzle::Energy, "shotElectric", "electricLoop"}}},

        // Status
        {33, {kind::Freeze, {"ice_cube", Trail::Sparkle, White, 56}, {Blast::Ice, 62, 14},
              {.radius = 9, .spin = -240}, {Muzzle::Energy, "shotIce"}}},
        {34, {kind::Poison, {"flask", Trail::Mist, Toxic, 50}, {Blast::Poison, 66, 12},
              {.radius = 8, .spin = -480}, {Muzzle::Puff, "shotSlime"}}},
        {37, {kind::Dizzy, {"spiral", Trail::Sparkle, Violet}, {Blast::Magic, 60, 20},
              {.radius = 9, .spin = 1000}, {Muzzle::Magic, "shotMagic"}}},
        {38, {kind::BarrelLock, {"padlock", Trail::Ribbon, Red}, {Blast::Metal, 56, 18},
              {.radius = 9, .spin = 1000}, {Muzzle::Cannon, "shotMedium"}}},
        {43, {kind::Teleport, {"beacon", Trail::Sparkle, Teal, 60}, {Blast::None, 0, 0},
              {.seeForward = true}, {Muzzle::Energy, "shotPlasma"}}},

        // Straight
        {25, {kind::Sniper, {"sniper_round", Trail::Ribbon, White}, {Blast::Metal, 34, 16},
              {.radius = 3, .gravity = 0, .seeForward = true, .layer = PiercingLayer}, {Muzzle::Puff, "shotSniper"}}},
        {27, {kind::LaserBeam, {nullptr, Trail::None, Red}, {Blast::Energy, 46, 12},
              {.gravity = 0, .trigger = true}, {Muzzle::Energy, "charge"}}},
        {49, {kind::LaserBolt, {"laser_bolt", Trail::Ribbon, Teal, 44}, {Blast::Energy, 28, 6},
              {.radius = 4, .gravity = 0, .seeForward = true, .trigger = true}, {Muzzle::Energy, "shotLaser"}}},
        {65, {kind::FlameThrower, {nullptr, Trail::None, Orange, 70}, {Blast::Inferno, 48, 6},
              {.gravity = 0, .trigger = true}, {Muzzle::Heavy, "shotFire", "flameLoop"}}},

        // Passing and returning
        {18, {kind::Rainbow, {nullptr, Trail::Sparkle, White, 46}, {Blast::Magic, 30, 6},
              {.radius = 8, .trigger = true}, {Muzzle::Magic}}},
        {60, {kind::Ghost, {"ghost", Trail::Mist, Violet, 70}, {Blast::Magic, 34, 6},
              {.radius = 10, .gravity = 0, .trigger = true}, {Muzzle::Magic}}},
        {61, {kind::Boomerang, {"boomerang", Trail::Ribbon, Sand}, {Blast::Fire, 56, 24},
              {.radius = 8, .spin = -1100}, {Muzzle::Puff, "shotThrow", "windLoop"}}},
        {62, {kind::Soul, {"soul", Trail::Mist, Teal, 84}, {Blast::Magic, 70, 30},
              {.radius = 13, .gravity = 0, .trigger = true}, {Muzzle::Magic, "GhostTheme", "windLoop"}}},

        // Distance
        {40, {kind::LongShot, {"long_shell", Trail::Mist, Yellow, 56}, {Blast::Fire, 58, 28},
              {.seeForward = true}, {Muzzle::Cannon, "shotSniper"}}},
        {41, {kind::PointBlank, {"cannonball", Trail::Mist, Red, 64}, {Blast::Inferno, 52, 28},
              {.radius = 9}, {Muzzle::Heavy, "shotHeavy"}}},

        // Clusters
        {14, {kind::Breaker, {"cracked_ball", Trail::Ribbon, Blue}, {Blast::None, 0, 0},
              {.radius = 11, .spin = -300}, {Muzzle::Cannon, "shotMortar"}}},
        {PartOf(14), {kind::Plain, {"gold_bomb", Trail::Sparks, Green, 40}, {Blast::Fire, 76, 24},
                      {.radius = 6, .spin = 300}}},
        {17, {kind::Cactus, {"cactus", Trail::Streak, Green}, {Blast::None, 0, 0},
              {.radius = 10, .seeForward = true}, {Muzzle::Puff, "shotThrow"}}},
        {PartOf(17), {kind::Plain, {"spine", Trail::Sparks, Green}, {Blast::Firework, 30, 9},
                      {.radius = 3, .seeForward = true}}},

        {66, {kind::Plasma, {"plasma_grenade", Trail::Sparkle, Cyan, 60}, {Blast::Energy, 66, 28},
              {.radius = 9, .seeForward = true}, {Muzzle::Energy, "shotPlasma"}}},
        {PartOf(66), {kind::PlasmaOrb, {"plasma_orb", Trail::Ribbon, Cyan, 46}, {Blast::Energy, 54, 14},
                      {.radius = 5, .bounciness = 0.3f, .friction = 1, .angularDrag = 4, .spin = 1000}}},

        {56, {kind::MagicPot, {"pot", Trail::Sparkle, Violet, 56}, {Blast::Magic, 70, 30},
              {.radius = 10, .seeForward = true}, {Muzzle::Magic, "shotMagic"}}},
        {PartOf(56), {kind::PotStar, {"pot_star", Trail::Sparkle, Pink, 40}, {Blast::Firework, 22, 0},
                      {.radius = 4, .spin = 1000}}},

        {8, {kind::Fireworks, {"firework_bundle", Trail::Sparks, Pink}, {Blast::None, 0, 0},
             {.radius = 9, .seeForward = true}, {Muzzle::Cannon, "shotMortar", "fuseLoop"}}},
        {30, {kind::TwinRockets, {"twin_rockets", Trail::Sparks, Amber}, {Blast::None, 0, 0},
              {.radius = 8, .seeForward = true}, {Muzzle::Cannon, "shotRocket", "fuseLoop"}}},
        {PartOf(8), {kind::FireworkRocket, {"firework_rocket", Trail::Rocket, Pink}, {Blast::None, 0, 0},
                     {.radius = 5, .seeForward = true}, {Muzzle::Puff, "whistle"}}},
        {PartOf(8, 1), {kind::Plain, {"ember", Trail::Sparks, White, 38}, {Blast::Firework, 52, 7},
                        {.radius = 3, .spin = 500}}},

        {15, {kind::Palm, {"sprout", Trail::Streak, Green}, {Blast::None, 0, 0},
              {.radius = 9, .seeForward = true}, {Muzzle::Puff, "shotThrow"}}},
        {PartOf(15), {kind::Plain, {"coconut", Trail::Sparks, Amber}, {Blast::Fire, 54, 18},
                      {.radius = 6, .spin = 360}}},

        // Earthworks
        {9, {kind::Sinkhole, {"cone", Trail::Smoke, Orange}, {Blast::Dirt, 36, 28},
             {.radius = 8, .spin = -360}, {Muzzle::Cannon, "shotMortar"}}},

        {21, {kind::Flower, {"bud", Trail::Sparkle, Pink, 44}, {Blast::Magic, 40, 14},
              {.radius = 8, .seeForward = true}, {Muzzle::Magic, "shotMagic"}}},

        {11, {kind::Driller, {"drill", Trail::Streak, Amber}, {Blast::None, 0, 0},
              {.seeForward = true}, {Muzzle::Cannon, "shotMedium", "drillLoop"}}},
        {3, {kind::Digger, {"shovel", Trail::Streak, Sand}, {Blast::Dirt, 48, 36, 5},
             {.radius = 8}, {Muzzle::Cannon, "shotMedium"}}},
        {19, {kind::Digger, {"bricks", Trail::Mist, Sand}, {Blast::Rock, 48, -40, 5},
              {.radius = 8}, {Muzzle::Puff, "shotThrow"}}},

        {58, {kind::Tunnel, {"mole", Trail::Streak, Sand}, {Blast::Dirt, 78, 38},
              {.radius = 12, .seeForward = true, .trigger = true}, {Muzzle::Puff, "shotThrow"}}},

        // Strikes
        {10, {kind::AreaStrike, {"target", Trail::Ribbon, Red}, {Blast::Fire, 40, 15},
              {.radius = 9, .spin = 1000}, {Muzzle::Cannon, "shotMortar"}}},

        {7, {kind::AirStrike, {"flare", Trail::Mist, Red, 44}, {Blast::None, 0, 0},
             {.radius = 8, .bounciness = 0.15f, .friction = 2.5f}, {Muzzle::Puff, "shotThrow", "fuseLoop"}}},
        {PartOf(7), {kind::Plain, {"air_bomb", Trail::Streak, Orange}, {Blast::Fire, 52, 28},
                     {.seeForward = true}, {Muzzle::Puff, "whistle"}}},
        {42, {kind::BigPunch, {"spring_box", Trail::Streak, Yellow}, {Blast::None, 0, 0},
              {.radius = 9, .seeForward = true}, {Muzzle::Cannon, "shotSpring"}}},
        {PartOf(42), {kind::Fist, {"fist", Trail::Ribbon, Amber, 110}, {Blast::Fire, 80, 42},
                      {.radius = 8, .seeForward = true}}},

        {53, {kind::Lava, {"magma_rock", Trail::Fire, Orange, 70}, {Blast::None, 0, 0},
              {.radius = 10, .spin = -220}, {Muzzle::Heavy, "shotFire", "flameLoop"}}},
        {PartOf(53), {kind::LavaBlob, {"lava_blob", Trail::Fire, Orange, 54}, {Blast::Inferno, 50, 12},
                      {.radius = 7, .friction = 1, .angularDrag = 12}}},

        {46, {kind::Tomb, {"skull", Trail::Mist, Violet, 60}, {Blast::None, 0, 0},
              {.radius = 9, .spin = -200}, {Muzzle::Magic}}},
        {PartOf(46), {kind::Tombstone, {nullptr, Trail::Ribbon, Violet, 130}, {Blast::Rock, 76, 36},
                      {.radius = 24}}},

        // Rolling. They ride half their blast radius above the ground, so their sprites are drawn to that size.
        {22, {kind::Roller, {"spiked_roller", Trail::Ribbon, Amber}, {Blast::Fire, 40, 40},
              {.radius = 14, .spin = -360}, {Muzzle::Cannon, "shotMedium"}}},
        {23, {kind::BackRoller, {"cog_roller", Trail::Ribbon, Teal}, {Blast::Energy, 40, 40},
              {.radius = 14, .spin = 360}, {Muzzle::Cannon, "shotMortar"}}},
        {48, {kind::Chomper, {nullptr, Trail::Streak, White}, {Blast::Fire, 38, 28},
              {.radius = 14}, {Muzzle::Puff, "shotSpring", "chatterLoop"}}},
        {63, {kind::Wheel, {"chaos_wheel", Trail::Sparkle, Pink, 100}, {Blast::Magic, 52, 46},
              {.radius = 14, .spin = -500}, {Muzzle::Heavy, "shotHeavy"}}},
        {PartOf(63), {kind::WheelBlade, {"blade", Trail::Streak, Pink}, {Blast::Firework, 70, 12},
                      {.radius = 6, .spin = 1000, .layer = WheelPartLayer}, {Muzzle::Puff, "shotThrow"}}},

        // Seeking
        {59, {kind::Snake, {"snake_head", Trail::Streak, Green}, {Blast::Poison, 72, 30, 3},
              {.radius = 19, .seeForward = true, .trigger = true}, {Muzzle::Puff, "shotSlime", "hissLoop"}}},
        {16, {kind::HomingMissile, {"missile", Trail::Streak, White}, {Blast::Fire, 50, 30},
              {.radius = 6}, {Muzzle::Cannon, "shotMortar"}}},
        {29, {kind::DeadWeight, {nullptr, Trail::Streak, White}, {Blast::Metal, 50, 24},
              {.radius = 12}, {Muzzle::Heavy, "shotHeavy", "windLoop"}}},
        {PartOf(29), {kind::Plain, {"anvil", Trail::Ribbon, White}, {Blast::Metal, 60, 40},
                      {.radius = 11}, {Muzzle::Puff, "whistle"}}},

        // Summoning
        {31, {kind::Drone, {"drone_pod", Trail::Ribbon, Cyan}, {Blast::None, 0, 0},
              {.radius = 10, .spin = -200}, {Muzzle::Puff, "shotThrow"}}},
        {PartOf(31), {kind::Plain, {"drone_bolt", Trail::Streak, Red}, {Blast::Energy, 22, 4},
                      {.radius = 3, .gravity = 0, .seeForward = true}, {Muzzle::Gun, "shotLight"}}},
        {32, {kind::Minigun, {"gun_crate", Trail::Smoke, Amber}, {Blast::None, 0, 0},
              {.radius = 10, .spin = -260}, {Muzzle::Puff, "shotThrow"}}},
        {PartOf(32), {kind::Plain, {"tracer", Trail::Streak, Yellow}, {Blast::Fire, 24, 5},
                      {.radius = 3, .gravity = 0, .seeForward = true}, {Muzzle::Gun, "shotMinigun"}}},
        {67, {kind::Portal, {"void_seed", Trail::Sparkle, Violet, 70}, {Blast::None, 0, 0},
              {.radius = 9, .spin = -600}, {Muzzle::Magic, "shotMagic"}}},
    };
    // clang-format on
    return table;
}
