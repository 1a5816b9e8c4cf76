#include "battle/field/tank/tank_controller.h"
#include "battle/shot/effects/effect.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/passing/weaving_shell.h"
#include "battle/weapons/weapon_table.h"
#include "engine/render/image.h"

namespace {

// Grows, reddens and gains its second damage entry the farther it gets from its tank.
class DeadSoul final : public WeavingShell {
    static constexpr float kFullDistance = 1360;  // on every map
    static constexpr float kSmallest = 0.7f;
    static constexpr float kLargest = 2.5f;

    void Fired() override {
        const TankController* tank = TankOfPlayer(playerId);
        startPos = tank ? tank->Position() : Position();
        // A wide, slow sway and a pace that surges: a soul drifts more loosely than a ghost.
        speedMagnitide = 50;
        frequency = 5;
        magnitude = 15;
        WeavingShell::Fired();
    }

    void Drift() override {
        const float growth = Growth();
        object().scale = Vec2{1, static_cast<float>(startDirection)} * Lerp(kSmallest, kLargest, growth);
        Light->color = Lerp(hue::Teal, hue::Red, growth);
        for (const auto& mist : Particles) mist->startColor = Lerp(hue::Teal, hue::Violet, growth);
        WeavingShell::Drift();
    }

    void Blast() override {
        ExplodeUnmarked(Position(), PartDamage(0) + ToInt(Growth() * static_cast<float>(PartDamage(1))) + TankDamage);
    }

    float Growth() const { return Clamp01(Distance(startPos, Position()) / kFullDistance); }

    Vec2 startPos;
};

using namespace hue;

// clang-format off
const WeaponEntry lostSoul{{
    .id = 62,
    .damages = 2,
    .traits = {.straight = true, .ghost = true, .spendsList = true},
    .templates = {
        {62, {kind::Of<DeadSoul>, {"soul", Trail::Mist, Teal, 84}, {Blast::Magic, 70, 30},
              {.radius = 13, .gravity = 0, .trigger = true}, {Muzzle::Magic, "GhostTheme", "windLoop"}}},
    },
}};
// clang-format on

}  // namespace
