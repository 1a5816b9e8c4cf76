/*
 * Patterns that fire their shells one after another. Streams repeat a step on a timer and count
 * their shells in `_count`, which `Shot` sets to 0. Volleys first build a list of rounds and then
 * run through it in a coroutine, pausing after each. Aim and damage of a round are fixed when the
 * list is built, but its origin and its share of the tank's bonus are read as it leaves.
 */
#include "battle/shot/launcher.h"
#include "battle/shot/projectile.h"
#include "engine/core/lists.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr int kStreamShells = 10;
constexpr int kTestStreamShells = 30;
constexpr float kWobbleDegrees = 5;
constexpr float kWobbleStep = 36;

constexpr int kSirens = 3;
constexpr float kSirenSeconds = 0.9f;

}  // namespace

// A shot fired while the stream still runs turns its aim and its share of the tank's damage, but its drops stay
// drops of its own ammo.
void Shooter::StartStream(float period, void (Shooter::*step)(const Stream&)) {
    InvokeRepeating("Stream", 0, period, [this, step, stream = Stream{shell_, row_}] { (this->*step)(stream); });
}

void Shooter::ShootStream(const Stream& stream) {
    // The count goes up first, so the tenth call stops the timer and still fires the tenth shell,
    // with entry 9. `CancelAllInvokes` stops the launcher's other timers too.
    if (++_count >= kStreamShells) CancelAllInvokes();
    ShootWobbling(stream.templateIndex, LevelDamage(stream.damages, _count - 1) + TankShare(kStreamShells));
}

// For developers.
void Shooter::TestShoot(const Stream& stream) {
    if (++_count >= kTestStreamShells) CancelAllInvokes();
    ShootWobbling(stream.templateIndex, static_cast<float>(DamageEntry(stream.damages, 0)));
}

void Shooter::ShootWobbling(int templateIndex, float damage) {
    // Ten steps of 36 degrees make one full wave. The first shell is off by 5 * sin 36, about 2.9
    // degrees, and the tenth is back on the aim.
    const float angle = _angle + kWobbleDegrees * Vec2::FromDegrees(static_cast<float>(_count) * kWobbleStep).y;
    Shellik* shell = Load(templateIndex, angle);
    if (!shell) return;
    Recoil(*shell);
    shell->Shot(Force(angle, _power), Origin(), damage);
}

// The rounds share the tank's damage evenly.
Sequence Shooter::ShootVolley(std::vector<Round> rounds) {
    for (int i = 0; i < Count(rounds); ++i) {
        const Round round = rounds[i];
        // A round without a template is skipped, but its pause still passes.
        if (Shellik* shell = Load(round.templateIndex, round.angle)) {
            Recoil(*shell);
            // Set before `Shot`, which calls the shell's `Fired` at once.
            shell->volleyIndex = i;
            shell->Shot(Force(round.angle, round.power), Origin(), round.damage + TankShare(Count(rounds)));
        }
        co_await Seconds(round.pause);
    }
}

// As many rounds along the aim, each with its own entry of the damage list.
std::vector<Shooter::Round> Shooter::Rounds(int count, float power, float pause) const {
    std::vector<Round> rounds;
    for (int i = 0; i < count; ++i) rounds.push_back({shell_, _angle, power, LevelDamage(i), pause});
    return rounds;
}

void Shooter::ShootRifle() {
    auto rounds = Rounds(10, kBulletPower, 0.05f);
    // The spray climbs from 2.5 degrees below the aim to 2 above it.
    for (int i = 0; i < Count(rounds); ++i) rounds[i].angle += static_cast<float>(i - 5) * 0.5f;
    Start(ShootVolley(rounds));
}

void Shooter::ShootColt() {
    Start(ShootVolley({{shell_, _angle, kBulletPower, LevelDamage(0), 0.3f},
                       {shell_, _angle - 1, kBulletPower, LevelDamage(1), 0.15f},
                       {shell_, _angle + 2, kBulletPower, LevelDamage(2), 0}}));
}

// Flatter rounds fly harder and steeper ones softer, by as many steps.
void Shooter::ShootBurst(float power, float step, float pause) {
    const auto round = [&](float steps, int damageIndex) {
        // With a step of 3 and a power of 50, -1 steps means 3 degrees lower at power 53.
        return Round{shell_, _angle + steps * step, power - steps * step, LevelDamage(damageIndex), pause};
    };
    Start(ShootVolley({round(0, 0), round(-1, 1), round(1, 3), round(-2, 2), round(2, 4)}));
}

void Shooter::ShotPacMan() {
    Start(ShootVolley(Rounds(4, _power, 0.5f)));
}

void Shooter::ShootDoubleRoller(int roller, int backRoller) {
    auto rounds = Rounds(2, _power, 0.5f);
    rounds[0].templateIndex = roller;
    rounds[1].templateIndex = backRoller;
    Start(ShootVolley(rounds));
}

void Shooter::ShootNoWalStream() {
    // `Origin` hands this to each round. It stays set until the next `Shot` reads the weapon's
    // traits again.
    _penetrateToShield = true;
    OverlapGameSound("GhostTheme");
    Start(ShootVolley(Rounds(6, _power, 0.1f)));
}

Sequence Shooter::ShootNuke() {
    // Built before the sirens, so that a change of aim meanwhile does not turn it.
    const Round round = Rounds(1, _power, 0).front();
    // Covers the 2.7 seconds of sirens, when there is no shell yet with a hold of its own.
    const ShotHold untilItFlies;
    for (int siren = 0; siren < kSirens; ++siren) {
        OverlapGameSound("NukeAlarm");
        co_await Seconds(kSirenSeconds);
    }
    Start(ShootVolley({round}));
}
