/*
 * Registers weapon 65, a jet of fire that burns for 2.4 s from the muzzle. Fired stops the shell,
 * fixes the far ends of three rays and starts Burn. On each tick Burn moves the shell to the
 * muzzle and calls Scorch, which casts the rays, sets the visible length of the flames and either
 * blasts the nearest hit or passes the tick to AddRage.
 */
#include "battle/field/layers.h"
#include "battle/shot/effects/effect.h"
#include "battle/shot/launcher.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/weapon_table.h"
#include "engine/core/lists.h"

namespace {

// Both the speed of the flames and their lifetime are worked out from this, so changing it alters
// how fast the fire moves but not how far it reaches.
constexpr float kJetSpeed = 1100;

// A jet of fire from the muzzle. Once for each damage entry it scorches the nearest tank or ground in its narrow fan.
class BltFlameThrower final : public Shellik {
public:
    std::vector<Ref<ParticleSystem>> jet;

    // Left empty so that the per-frame step of Shellik does not run for a shell that stands still.
    void FrameStep() override {}

private:
    static constexpr float range = 660;
    static constexpr float lifeTime = 2.4f;
    static constexpr float kFan[] = {0, -2, 2};
    static constexpr float kCoolingSeconds = 1;

    void Fired() override {
        StopDead();
        object().SetRotation(launchAngle);
        // At 660 units the outer rays end about 23 units to either side of the middle one. The
        // ends must be in place before Burn starts, as its first tick casts along them with no
        // wait.
        for (const float offset : kFan) ends_.push_back(Position() + Vec2::FromDegrees(launchAngle + offset) * range);
        Start(Burn());
    }

    Sequence Burn() {
        // The eight entries of the table give a tick every 2.4 / 8 = 0.3 s. With an empty list the
        // loop is skipped, division included, and the shell goes straight to Finish.
        const int ticks = Count(Damages);
        for (int tick = 0; tick < ticks; ++tick) {
            // Without a muzzle the jet burns on from its last position.
            if (muzzle) object().SetPosition(muzzle->Position());
            Scorch(PartDamage(tick, ticks));
            co_await Seconds(lifeTime / static_cast<float>(ticks));
        }
        Finish(kCoolingSeconds);
    }

    void Scorch(int damage) {
        const std::optional<CastHit> hit = NearestHit();
        ShowJet(hit ? hit->distance : range);
        if (hit) {
            // explode is given no amount, so this tick's share is stored in Damage before the
            // call.
            Damage = damage;
            explode(hit->point, penetrate);
        } else {
            AddRage(playerId, rageMultiplier * static_cast<float>(damage));
        }
    }

    std::optional<CastHit> NearestHit() const {
        std::optional<CastHit> nearest;
        for (const Vec2 end : ends_) {
            const auto hit = Physics::Linecast(Position(), end, Layers(PlayerLayer, TerrainLayer));
            // Only a strictly shorter hit replaces the one held. On a tie the earlier ray wins,
            // and kFan lists the middle one first.
            if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
        }
        return nearest;
    }

    // The flames die where the jet is stopped.
    void ShowJet(float length) {
        // Time for a flame to cover the length: 660 / 1100 = 0.6 s at full range, which gives
        // lifetimes of 0.48 to 0.63 s. A hit at 220 units cuts the 0.6 to 0.2.
        const float seconds = length / kJetSpeed;
        for (const auto& flames : jet) flames->settings.lifetime = {seconds * 0.8f, seconds * 1.05f};
    }

    std::vector<Vec2> ends_;  // they stay put when the tank sinks
};

// No lifetime is given here because ShowJet sets it on every tick.
ParticleSystem& AddFlames(Object& trail, const char* sprite, float rate, float size, std::vector<Color> colors) {
    return AddParticles(trail, {.sprite = sprite,
                                .rate = rate,
                                .loop = true,
                                .speed = {kJetSpeed * 0.85f, kJetSpeed * 1.05f},
                                .size = {size * 0.75f, size},
                                .rotation = {0, 360},
                                .spin = {-240, 240},
                                .shape = EmitterShape::Box,
                                .extent = {26, 2},
                                .direction = 0,
                                .spread = 4,
                                .gravity = {0, 120},
                                .sizeOverLife = {0.25f, 0.5f, 0.75f, 0.95f, 1},
                                .colorOverLife = std::move(colors),
                                .alphaOverLife = {1, 1, 1, 1, 1, 0.9f, 0}});
}

Shellik& FlameThrower(Object& root) {
    using namespace hue;
    auto& flame = root.Add<BltFlameThrower>();
    Object& trail = root.Find("trail")->At(14, 0);
    // A wide translucent glow, a body of orange and red, and a narrower core that starts white.
    flame.jet = {AddFlames(trail, "fx/glow", 30, 170, {Amber.WithAlpha(0.5f), Orange.WithAlpha(0.5f)}),
                 AddFlames(trail, "fx/smoke", 170, 76, {Amber, Orange, Orange, Red, Red}),
                 AddFlames(trail, "fx/smoke", 130, 42, {White, Yellow, Yellow, Amber, Orange})};
    return flame;
}

using namespace hue;

// clang-format off
const WeaponEntry flamethrower{{
    .id = 65,
    .fire = [](Shooter& shooter) { shooter.ShootFlameThrower(); },
    .damages = 8,
    .traits = {.straight = true, .botNever = true},
    .templates = {
        {65, {FlameThrower, {nullptr, Trail::None, Orange, 70}, {Blast::Inferno, 48, 6},
              {.gravity = 0, .trigger = true}, {Muzzle::Heavy, "shotFire", "flameLoop"}}},
    },
}};
// clang-format on

}  // namespace
