/*
 * Registers weapon 43, a shell that moves the tank of the player who fired it to the spot it first
 * hits. The table entry launches it through the Shooter, and Teleport builds the shell and gives
 * it its landing effect. Contact then does the whole job in one go: move the tank, heal it, show
 * the beam, end the shell.
 */
#include "battle/field/tank/tank_controller.h"
#include "battle/shot/effects/effect.h"
#include "battle/shot/launcher.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/weapon_table.h"

namespace {

// Hurts nobody: it fetches its own tank to where it lands.
class bltTeleport final : public Shellik {
    // A null tank skips only the move and the healing. The beam and Finish still run, so the shell
    // ends either way.
    void Contact(const Collision& hit) override {
        if (!IsFirstHit(hit)) return;
        if (TankController* tank = TankOfPlayer(playerId)) {
            tank->Teleport(Position());
            // Damage is spent as healing here: 50 health and a Damage of 20 pass 70 to SetHealth.
            // No upper limit is applied at this point.
            tank->SetHealth(tank->health() + static_cast<float>(Damage));
        }
        ShowEffect(explosionParticlePrefab, Position());
        Finish(0);
    }
};

// A pillar of light that stands until the tank has arrived.
void BuildLandingBeam(Object& root) {
    BeginEffect(root, "shieldUp", 1.5f);
    AddParticles(root, {.sprite = "shells/fx/pillar",
                        .bursts = {{0, 1}},
                        .lifetime = 1.6f,
                        .size = 110,
                        .startColors = {hue::Teal},
                        .sizeOverLife = {0.3f, 1, 1, 1, 1, 1.15f, 1},
                        .alphaOverLife = {1, 0.8f, 0.8f, 1, 0}});
    // About five rings, 4 a second for 1.2 s, each shrinking to a tenth of its size so that they
    // seem to close in on the spot.
    AddParticles(root, {.sprite = "fx/ring",
                        .rate = 4,
                        .duration = 1.2f,
                        .lifetime = 0.5f,
                        .size = 130,
                        .startColors = {hue::Teal},
                        .sizeOverLife = {1, 0.1f},
                        .alphaOverLife = {0, 1, 0}});
    AddParticles(root, {.sprite = "fx/spark",
                        .rate = 36,
                        .duration = 1.2f,
                        .lifetime = {0.4f, 0.8f},
                        .speed = {90, 220},
                        .size = {8, 18},
                        .shape = EmitterShape::Box,
                        .extent = {76, 10},
                        .spread = 0,
                        .startColors = {hue::Teal, hue::White}});
}

Shellik& Teleport(Object& root) {
    auto& beacon = root.Add<bltTeleport>();
    // The table entry has Blast::None, so what is seen on landing is set here.
    beacon.explosionParticlePrefab = BuildLandingBeam;
    return beacon;
}

using namespace hue;

// clang-format off
const WeaponEntry teleport{{
    .id = 43,
    .fire = [](Shooter& shooter) { shooter.ShootTeleport(); },
    .traits = {.heals = true},
    .templates = {
        {43, {Teleport, {"beacon", Trail::Sparkle, Teal, 60}, {Blast::None, 0, 0},
              {.seeForward = true}, {Muzzle::Energy, "shotPlasma"}}},
    },
}};
// clang-format on

}  // namespace
