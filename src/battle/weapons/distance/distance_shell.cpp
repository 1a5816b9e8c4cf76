#include "battle/field/tank/tank_controller.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"

namespace {

// Adds a share of its second damage entry to the first, by how far from its tank it blasts. It glows from yellow to red
// as that share grows.
class DistanceShell : public Shellik {
protected:
    static constexpr float kFullDistance = 1360;  // on every map

    // The share that a blast so far from the tank gets.
    virtual float Strength(float distance) const = 0;
    // Where the blast's distance is measured from.
    virtual Vec2 Home() const { return pos1; }

    Vec2 ShooterPosition() const {
        const TankController* tank = TankOfPlayer(playerId);
        return tank ? tank->Position() : Position();
    }

private:
    static constexpr float kSpentSeconds = 0.11f;

    void Launch() override {
        pos1 = ShooterPosition();
        Shellik::Launch();
    }

    void FrameStep() override {
        const Color heat{1, 1 - Strength(Distance(pos1, Position())), 0};
        for (const auto& glow : Particles) {
            if (glow) glow->startColor = heat;
        }
        Light->color = heat;
        Shellik::FrameStep();
    }

    void Contact(const Collision& hit) override {
        if (!IsFirstHit(hit)) return;
        const int bonus = ToInt(Strength(Distance(Home(), Position())) * static_cast<float>(PartDamage(1)));
        ExplodeUnmarked(Position(), PartDamage(0) + bonus + TankDamage);
        Finish(kSpentSeconds);
    }

    Vec2 pos1;
};

class bltFar final : public DistanceShell {
    float Strength(float distance) const override { return Clamp01(distance / kFullDistance); }
};

class bltNear final : public DistanceShell {
    float Strength(float distance) const override { return Clamp01((kFullDistance - distance) / kFullDistance); }
    Vec2 Home() const override { return ShooterPosition(); }
};

using namespace hue;

// clang-format off
const WeaponEntry longShot{{
    .id = 40,
    .damages = 2,
    .traits = {.spendsList = true},
    .templates = {
        {40, {kind::Of<bltFar>, {"long_shell", Trail::Mist, Yellow, 56}, {Blast::Fire, 58, 28},
              {.seeForward = true}, {Muzzle::Cannon, "shotSniper"}}},
    },
}};

const WeaponEntry pointBlank{{
    .id = 41,
    .damages = 2,
    .traits = {.spendsList = true},
    .templates = {
        {41, {kind::Of<bltNear>, {"cannonball", Trail::Mist, Red, 64}, {Blast::Inferno, 52, 28},
              {.radius = 9}, {Muzzle::Heavy, "shotHeavy"}}},
    },
}};
// clang-format on

}  // namespace
