/*
 * Gives a new Cache its first rows of ammo, damage multipliers, rage levels and tanks, so that
 * look-ups have something to find before a table arrives. Small builders turn short argument lists
 * into records, and the constructor at the end puts the finished lists into the members. The
 * handlers of sign-in later replace these lists whole, so nothing may count on a built-in row
 * staying.
 */
#include "core/state/cache.h"

namespace {

// Sets four fields and leaves the others at their defaults. Damage is a list even for a single
// hit, as in {18}.
GameBullet Ammo(int id, AmmoType weightClass, std::vector<int> damage, const char* name = "!!!!!!!") {
    return {.bltID = id, .Name = name, .type = weightClass, .Damage = std::move(damage)};
}

// The round brackets matter: Parts(30, 2) is thirty entries of 2, 60 in all, while braces would
// make a list of two entries, 30 and 2.
std::vector<int> Parts(std::size_t count, int damageOfEach) {
    return std::vector<int>(count, damageOfEach);
}

// The ids run from 0 to 67 without a gap, but GetBullet compares bltID and does not index, so a
// row's position carries no meaning.
std::vector<GameBullet> BuiltInAmmo() {
    using enum AmmoType;
    return {
        Ammo(0, Ligh, {18}, "3Bounce"),
        Ammo(1, Ligh, {5, 6, 5, 6, 5, 6, 5, 6, 5, 6}, "Stream"),
        Ammo(2, Medium, {5, 5, 5, 5, 10}, "Digger"),
        Ammo(3, Ligh, {8, 8, 8}, "3 balls"),
        Ammo(4, Ligh, {8, 7, 7, 7, 7}, "5 balls"),
        Ammo(5, Ligh, {500}, "fire bullet"),
        Ammo(6, Medium, {18}, "Granade"),
        Ammo(7, Ligh, {450, 450, 450}, "AirStrike"),
        Ammo(8, Ligh, Parts(30, 2), "Fireworks"),
        Ammo(9, Ligh, {7, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, "Sinkhole"),
        Ammo(10, Medium, {4, 7, 5, 3, 4, 6, 5, 8, 6, 4}, "AreaStrike"),
        Ammo(11, Ligh, {7, 5, 5, 3}, "Driller"),
        Ammo(12, Ligh, {28}, "Arrow"),
        Ammo(13, Ligh, {15, 13, 11, 9, 7, 6, 5, 4, 3, 2}, "Bounceplode"),
        Ammo(14, Ligh, {17, 17}, "Breaker"),
        Ammo(15, Ligh, Parts(5, 4), "Palm"),
        Ammo(16, Ligh, {60}, "Radyab"),
        Ammo(17, Ligh, Parts(10, 3), "Cactus"),
        Ammo(18, Ligh, Parts(6, 6), "Rainbow"),
        Ammo(19, Ligh, {7, 7, 7, 7, 12}, "Builder"),
        Ammo(20, Ligh, {15}),
        Ammo(21, Ligh, Parts(10, 6)),
        Ammo(22, Ligh, {18}),
        Ammo(23, Medium, {20}),
        Ammo(24, Ligh, Parts(16, 3)),
        Ammo(25, Ligh, {27}),
        Ammo(26, Ligh, {9, 9, 9}),
        Ammo(27, Ligh, {40}),
        Ammo(28, Ligh, Parts(10, 5)),
        Ammo(29, Ligh, {35}),
        Ammo(30, Ligh, Parts(20, 2)),
        Ammo(31, Ligh, Parts(30, 4)),
        Ammo(32, Ligh, Parts(20, 4)),
        Ammo(33, Ligh, {40}),
        Ammo(34, Medium, {35, 15, 15, 15}),
        Ammo(35, Ligh, {70}),
        Ammo(36, Ligh, {20}),
        Ammo(37, Ligh, {30}),
        Ammo(38, Ligh, {30}),
        Ammo(39, Ligh, {0}),
        Ammo(40, Ligh, {25, 10}, "Far"),
        Ammo(41, Ligh, {20, 10}, "Near"),
        Ammo(42, Ligh, {25}),
        Ammo(43, Ligh, {50}),
        Ammo(44, Ligh, {70}),
        Ammo(45, Ligh, {23, 23}),
        Ammo(46, Ligh, {60}, "Tomb"),
        Ammo(47, Ligh, {8, 5, 5, 5, 5}),
        Ammo(48, Medium, {15, 10, 10, 10}),
        Ammo(49, Medium, Parts(5, 10)),
        Ammo(50, Ligh, {90}),
        Ammo(51, Medium, {27}),
        Ammo(52, Ligh, {33}),
        Ammo(53, Ligh, Parts(12, 5)),
        Ammo(54, Ligh, {55}),
        Ammo(55, Ligh, {20}),
        Ammo(56, Ligh, {18}),
        Ammo(57, Ligh, {20}),
        Ammo(58, Heavy, {10}),
        Ammo(59, Heavy, {20}),
        Ammo(60, Heavy, Parts(6, 10)),
        Ammo(61, Heavy, {10}),
        Ammo(62, Heavy, {0, 100}, "DeathSoul"),
        Ammo(63, Heavy, Parts(16, 10), "Chaos Wheel"),
        Ammo(64, Heavy, {10}),
        Ammo(65, Heavy, {10, 20, 30, 40, 50, 60, 70, 80, 90, 91, 92, 93}),
        Ammo(66, Heavy, {10, 20, 30, 40, 50, 60, 70, 80, 90, 91, 92, 93}),
        Ammo(67, Heavy, {10, 20, 30, 40, 50, 60, 70, 80, 90, 91, 92, 93}),
    };
}

// Eight ints in a row, so swapped arguments still compile. The first row below reads: tank 1,
// level 1, health 520, damage 28, fuel 800, slope 55, 4 deck slots, 250 fuel per turn. That last
// argument is filled in before Degree because designated initialisers must follow the order of
// declaration.
C_TankInfo Tank(int id, int level, int health, int damage, int fuel, int slope, int deckSlots, int fuelPerTurn) {
    return {.Id = id,
            .Level = level,
            .MaxHealth = health,
            .Damage = damage,
            .Fuel = fuel,
            .ETFuel = fuelPerTurn,
            .Degree = slope,
            .DeckCount = deckSlots};
}

// Tank 1 has rows for levels 1 and 2, the others for level 1 only. FindTank(2, 2) is thus null at
// first, while NearestTank(2, 2) gives the level 1 row. Lower levels stand first, which decides
// what FindTank gives for an id alone.
std::vector<C_TankInfo> BuiltInTanks() {
    return {
        Tank(1, 1, 520, 28, 800, 55, 4, 250), Tank(1, 2, 600, 35, 800, 60, 4, 250),
        Tank(2, 1, 500, 33, 500, 55, 5, 300), Tank(3, 1, 700, 10, 750, 55, 5, 180),
        Tank(4, 1, 580, 25, 700, 55, 5, 250), Tank(5, 1, 560, 27, 750, 55, 4, 250),
        Tank(6, 1, 560, 27, 750, 55, 4, 250), Tank(7, 1, 560, 27, 750, 55, 4, 250),
        Tank(8, 1, 560, 27, 750, 55, 4, 250), Tank(50, 1, 560, 27, 750, 55, 4, 250),
    };
}

// Level, then light, medium and heavy. Past a class's highest level the multiplier is 1.
std::vector<UpdateAmmoValue> BuiltInMultipliers() {
    // For a heavy round, level 10 gives 2.8 and level 11 gives 1. Level 16 has no row, and
    // DamageMultiplier answers 1 there too.
    return {
        {1, 1, 1, 1},
        {2, 1.06f, 1.09f, 1.12f},
        {3, 1.12f, 1.19f, 1.26f},
        {4, 1.19f, 1.3f, 1.42f},
        {5, 1.26f, 1.42f, 1.6f},
        {6, 1.34f, 1.55f, 1.8f},
        {7, 1.42f, 1.69f, 2.02f},
        {8, 1.51f, 1.84f, 2.26f},
        {9, 1.6f, 2, 2.52f},
        {10, 1.7f, 2.17f, 2.8f},
        {11, 1.8f, 2.35f, 1},
        {12, 1.91f, 2.54f, 1},
        {13, 2.02f, 1, 1},
        {14, 2.2f, 1, 1},
        {15, 2.4f, 1, 1},
    };
}

// Level, then From and To. Each To is the next row's From, so the ranges meet without gap or
// overlap: 499 is level 0 and 500 is level 1.
std::vector<C_RageLevel> BuiltInRageLevels() {
    return {
        {0, 0, 500},     {1, 500, 1100},  {2, 1100, 1800},  {3, 1800, 2600},   {4, 2600, 3600},
        {5, 3600, 5000}, {6, 5000, 8000}, {7, 8000, 14000}, {8, 14000, 23000}, {9, 23000, 30000},
    };
}

}  // namespace

// Members not named here start empty or at their defaults. The last list has one multiplier per
// arena, counted from arena 1, so arena 1 gets 0.6 and arena 7 gets 2.1.
Cache::Cache()
    : AllBulletsInfo(BuiltInAmmo()),
      updateAmmoValues(BuiltInMultipliers()),
      rageLevels(BuiltInRageLevels()),
      AllTanks(BuiltInTanks()),
      battleObjectHealthMultiplierInArena{0.6f, 0.8f, 1, 1.3f, 1.6f, 2, 2.1f} {}
