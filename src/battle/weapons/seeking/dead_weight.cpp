/*
 * A winged carrier flies as a normal shell until an enemy tank is nearly below it, then releases
 * its anvil as a separate shell and climbs away. FrameStep looks for a tank on each frame until
 * soghoot is set. Drop hands the carrier's damage to the anvil, and FlyAway then makes the carrier
 * harmless.
 */
#include "battle/field/tank/tank_controller.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/image.h"

namespace {

// Carries an anvil and lets it go right above an enemy. If it touches something first, it is a plain shell.
class bltDeadWeaght final : public Shellik {
public:
    Template Bomb;
    Ref<Object> load;

private:
    // Measured to either side: a carrier at x 310 drops on a tank at 295, but not yet on one at
    // 285.
    static constexpr float kDropReach = 20;
    static constexpr float kDropBelow = 10;
    static constexpr float force = 50000;  // enough to climb away from the steepest dive

    void Fired() override { look->scale.x = static_cast<float>(startDirection); }

    void FrameStep() override {
        Shellik::FrameStep();
        ApplyCraters(true);
        if (explided || soghoot) return;
        for (const auto& tank : TerrainManager::tanks) {
            // Entries can be empty, so the null test has to come first.
            if (tank && tank->Team != _team && std::abs(tank->Position().x - Position().x) <= kDropReach) Drop(*tank);
        }
        // Waits until the loop is over, because it zeroes the Damage that Drop passes on.
        if (soghoot) FlyAway();
    }

    void Drop(const TankController& tank) {
        soghoot = true;
        // Placed over the tank's x rather than the carrier's, and given no launch force.
        Instantiate<Shellik>(Bomb, {tank.Position().x, Position().y - kDropBelow})
            .Shot({}, Origin(), static_cast<float>(Damage));
    }

    void FlyAway() {
        Damage = 0;  // it went with the anvil, so leaving the field wastes nothing
        load->SetActive(false);
        // Without its collider the carrier can no longer hit anything on its way out.
        object().Require<CircleCollider>().SetEnabled(false);
        rg->gravityScale = 0;
        rg->AddForce({0, force});
    }

    bool soghoot = false;  // the anvil is dropped
};

Shellik& DeadWeight(Object& root) {
    constexpr float kBeat = 0.2f;
    auto& carrier = root.Add<bltDeadWeaght>();
    carrier.Bomb = ShellTemplate(PartOf(29));
    Object& look = *root.Find("look");
    // A child of its own, so that FlyAway can hide the anvil and leave the body and wing in view.
    carrier.load = look.AddChild("load").At(0, -8).Scaled(0.7f).Add<Image>("shells/anvil").object();
    look.AddChild("body").At(0, 12).Add<Image>("shells/winged_grab");
    Object& wing = look.AddChild("wing").At(-3, 16).Add<Image>("shells/wing").object();
    look.Add<Animator>().State("Flap", Clip(kBeat).Rotation(wing, {{0, -15}, {kBeat / 2, 50}, {kBeat, -15}}).Loop());
    // AddBody has set this from seeForward; setting it again here keeps physics from tipping the
    // carrier over.
    root.Require<RigidBody>().freezeRotation = true;
    return carrier;
}

using namespace hue;

// clang-format off
const WeaponEntry deadWeight{{
    .id = 29,
    .traits = {.botReserve = 2},
    .templates = {
        {29, {DeadWeight, {nullptr, Trail::Streak, White}, {Blast::Metal, 50, 24},
              {.radius = 12}, {Muzzle::Heavy, "shotHeavy", "windLoop"}}},
        {PartOf(29), {kind::Plain, {"anvil", Trail::Ribbon, White}, {Blast::Metal, 60, 40},
                      {.radius = 11}, {Muzzle::Puff, "whistle"}}},
    },
}};
// clang-format on

}  // namespace
