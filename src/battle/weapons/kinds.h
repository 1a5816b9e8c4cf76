#pragma once

class Object;
class Shellik;

// The behaviours that a row of the weapon table can name, by family. Each is defined in the file of its weapon.
namespace kind {

Shellik& Plain(Object& root);

// Bouncing
Shellik& Basketball(Object& root);
Shellik& BounceBomb(Object& root);
Shellik& FiveBounce(Object& root);
Shellik& Grenade(Object& root);

// Sticking
Shellik& Arrow(Object& root);
Shellik& Nuke(Object& root);
Shellik& Thunder(Object& root);

// Status
Shellik& BarrelLock(Object& root);
Shellik& Dizzy(Object& root);
Shellik& Freeze(Object& root);
Shellik& Poison(Object& root);
Shellik& Shielding(Object& root);
Shellik& Teleport(Object& root);

// Straight
Shellik& LaserBeam(Object& root);
Shellik& LaserBolt(Object& root);
Shellik& Sniper(Object& root);

// Passing and returning
Shellik& Boomerang(Object& root);
Shellik& Ghost(Object& root);
Shellik& Rainbow(Object& root);

// Distance
Shellik& LongShot(Object& root);
Shellik& PointBlank(Object& root);

// Clusters
Shellik& Breaker(Object& root);
Shellik& Cactus(Object& root);
Shellik& FireworkRocket(Object& root);
Shellik& Fireworks(Object& root);
Shellik& TwinRockets(Object& root);

// Earthworks

// Strikes
Shellik& AreaStrike(Object& root);

// Rolling

// Seeking

// Summoning

}  // namespace kind
