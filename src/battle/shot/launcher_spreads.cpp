/*
 * Patterns that fire all their shells in one go: a fan of angles, a stack of coloured shells and a
 * spray of pellets. Each shell takes the damage entry of its own index and an equal share of the
 * tank's bonus. The sound and the recoil belong to the volley, not to each shell.
 */
#include "battle/shot/launcher.h"
#include "battle/shot/projectile.h"
#include "engine/core/lists.h"
#include "ui/sound/sfx_manager.h"

namespace {

struct Band {
    float height;
    Color color;
};
constexpr Band kRainbow[] = {{-10, {1, 1, 0}}, {-30, {1, 0.35f, 0}}, {-50, {1, 0, 0}},
                             {10, {0, 1, 0}},  {30, {0, 0, 1}},      {50, {1, 0, 1}}};

// Fixed rather than random, so that both players see the same spray.
struct Scatter {
    float angle;
    float power;
};
constexpr Scatter kPellets[] = {{0, 1.5f},     {2.8f, 1.8f}, {1.3f, -2.2f}, {0.8f, 0.8f}, {3, -1.3f},
                                {1.7f, -0.5f}, {0.6f, 1.6f}, {2, 0},        {1.2f, 0.3f}, {0.3f, -1.1f}};
constexpr Scatter kScatterScale{3, 2};
constexpr float kReloadDelay = 0.4f;

}  // namespace

void Shooter::ShootFan(const std::vector<float>& offsets) {
    for (int i = 0; i < Count(offsets); ++i) {
        const float angle = _angle + offsets[i];
        Shellik* shell = Load(shell_, angle);
        if (!shell) return;
        // The share is a whole number: a bonus of 10 over 3 shells gives each 3.
        const float damage = PartDamage(i, Count(offsets));
        // One shell speaks for the fan; the others stay silent.
        if (i == 0) {
            shell->Shot(Force(angle, _power), Origin(), damage);
            Recoil(*shell);
        } else {
            shell->ShotSilently(Force(angle, _power), Origin(), damage);
        }
    }
}

void Shooter::ShootRainbow() {
    PlayGameSound("rainbow");
    Shellik* shell = nullptr;
    for (int i = 0; i < Count(kRainbow); ++i) {
        // All six fly alike and differ only in height.
        shell = Load(shell_, _angle, {0, kRainbow[i].height});
        if (!shell) return;
        shell->ShotSilently(Force(_angle, _power), Origin(), PartDamage(i, Count(kRainbow)), kRainbow[i].color);
    }
    PlayTankShotAnimation();
    PlayBattleFlash(*shell);
}

Sequence Shooter::ShootShutgun() {
    OverlapGameSound("shotgun_fire");
    Shellik* pellet = nullptr;
    for (int i = 0; i < Count(kPellets); ++i) {
        // The second pellet leaves 2.8 * 3 = 8.4 degrees higher and with 1.8 * 2 = 3.6 more power.
        const float angle = _angle + kScatterScale.angle * kPellets[i].angle;
        const float power = _power + kScatterScale.power * kPellets[i].power;
        pellet = Load(shell_, angle);
        if (!pellet) co_return;
        // `Color{}` is a tint like any other; leaving the argument out would keep the shell's own
        // colours.
        pellet->ShotSilently(Force(angle, power), Origin(), PartDamage(i, Count(kPellets)), Color{});
    }
    // The loop has returned if any pellet failed to load, so there is one here.
    Recoil(*pellet);
    co_await Seconds(kReloadDelay);
    OverlapGameSound("shotgunReload");
}
