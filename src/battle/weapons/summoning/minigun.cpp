/*
 * A crate unpacks into a ground turret that fires two turns' worth of volleys through the FieldGun
 * sequence. WindUp() starts one clip that covers both the spin-up and the volley, so the clip's
 * keys have to keep time with the pauses that FieldGun makes. The damage list is spent bullet by
 * bullet across the whole stay.
 */
#include "battle/field/layers.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/summoning/field_gun.h"
#include "battle/weapons/weapon_table.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"

namespace {

constexpr FieldGun::Manner kManner{.turns = 2,
                                   .maxDistance = 520,
                                   .deployTime = 1,
                                   .aimTime = 0.4f,
                                   .settleTime = 0.2f,
                                   .bulletPause = 0.07f,
                                   .exitState = "minigunExit"};
constexpr float kSpinUpSeconds = 0.3f;

// A turret on the ground. Its bullets go through the damage list, one entry each.
class MinigunPart final : public FieldGun {
public:
    // FieldGun::Launch() reads this flag, so it has to be set before the gun is launched.
    MinigunPart() : FieldGun(kManner) { AutoSetOnGround = true; }

private:
    Sequence WindUp() override {
        anim->Play("minigunShot");
        co_await Seconds(kSpinUpSeconds);
    }

    // The counter is not reset between volleys: the first takes entries 0 to 9 and the second 10
    // to 19, which uses up the 20 damages of the entry below.
    int NextEntry() override { return shotCount++; }

    int shotCount = 0;
};

// It trembles as it spins up, and kicks with every bullet.
Clip Rattle(Object& barrel) {
    constexpr int kShakes = 15;
    Keyframes<Vec2> keys;
    for (int shake = 0; shake < kShakes; ++shake) {
        const float time = static_cast<float>(shake) * kManner.bulletPause;
        // Shakes 0 to 4 start by 0.28 seconds and only tremble; shakes 5 to 14 are the ten kicks,
        // one for each bullet of a volley.
        keys.push_back({time, {time < kSpinUpSeconds ? -1.5f : -5, 0}});
        // The barrel is back at rest after 0.7 of the pause, before the next kick begins.
        keys.push_back({time + kManner.bulletPause * 0.7f, {}});
    }
    return Clip(kShakes * kManner.bulletPause).Offset(barrel, keys);
}

void BuildMinigun(Object& root) {
    root.name = "minigun";
    root.Sorted(layer::Debris);
    auto& minigun = root.Add<MinigunPart>();
    minigun.BulletPrefabs = ShellTemplate(PartOf(32));
    Object& stand = root.AddChild("stand");
    stand.AddChild("tripod").Add<Image>("shells/minigun_tripod");
    Object& barrel = minigun.AddGun(stand.AddChild("mount").At(0, 42), "shells/minigun", 40);

    minigun.anim = root.Add<Animator>();
    minigun.anim->State("minigunEnter", Clip(0.6f).ScaleXY(stand, {{0, {0.5f, 0.1f}}, {0.6f, {1, 1}, Ease::OutBack}}))
        .State("minigunShot", Rattle(barrel))
        .State("minigunExit", Clip(1).Scale(stand, {{0.4f, 1}, {1, 0, Ease::InBack}}));
}

Shellik& Minigun(Object& root) {
    return AddGunCarrier(root, BuildMinigun);
}

using namespace hue;

// clang-format off
const WeaponEntry minigun{{
    .id = 32,
    .damages = 20,
    .traits = {.splash = true, .spendsList = true, .botReserve = 8},
    .templates = {
        {32, {Minigun, {"gun_crate", Trail::Smoke, Amber}, {Blast::None, 0, 0},
              {.radius = 10, .spin = -260}, {Muzzle::Puff, "shotThrow"}}},
        {PartOf(32), {kind::Plain, {"tracer", Trail::Streak, Yellow}, {Blast::Fire, 24, 5},
                      {.radius = 3, .gravity = 0, .seeForward = true}, {Muzzle::Gun, "shotMinigun"}}},
    },
}};
// clang-format on

}  // namespace
