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
Shellik& FlameThrower(Object& root);
Shellik& LaserBeam(Object& root);
Shellik& LaserBolt(Object& root);
Shellik& Sniper(Object& root);

// Passing and returning
Shellik& Boomerang(Object& root);
Shellik& Ghost(Object& root);
Shellik& Rainbow(Object& root);
Shellik& Soul(Object& root);

// Distance
Shellik& LongShot(Object& root);
Shellik& PointBlank(Object& root);

// Clusters
Shellik& Breaker(Object& root);
Shellik& Cactus(Object& root);
Shellik& FireworkRocket(Object& root);
Shellik& Fireworks(Object& root);
Shellik& MagicPot(Object& root);
Shellik& Palm(Object& root);
Shellik& Plasma(Object& root);
Shellik& PlasmaOrb(Object& root);
Shellik& PotStar(Object& root);
Shellik& TwinRockets(Object& root);

// Earthworks
Shellik& Digger(Object& root);
Shellik& Driller(Object& root);
Shellik& Flower(Object& root);
Shellik& Sinkhole(Object& root);
Shellik& Tunnel(Object& root);

// Strikes
Shellik& AirStrike(Object& root);
Shellik& AreaStrike(Object& root);
Shellik& BigPunch(Object& root);
Shellik& Fist(Object& root);
Shellik& Lava(Object& root);
Shellik& LavaBlob(Object& root);
Shellik& Tomb(Object& root);
Shellik& Tombstone(Object& root);

// Rolling
Shellik& BackRoller(Object& root);
Shellik& Chomper(Object& root);
Shellik& Roller(Object& root);
Shellik& Wheel(Object& root);
Shellik& WheelBlade(Object& root);

// Seeking
Shellik& DeadWeight(Object& root);
Shellik& HomingMissile(Object& root);
Shellik& Snake(Object& root);

// Summoning
Shellik& Drone(Object& root);
Shellik& Minigun(Object& root);
Shellik& Portal(Object& root);

}  // namespace kind
