/*
 * A molten shell stops where it lands and throws blobs out one after another, and each blob then
 * hurts its surroundings on a timer instead of on contact. The carrier's ShootLava() cuts the
 * damage list into equal slices and gives one to each blob, whose Explosion() spends it flare by
 * flare. Both run as sequences on their own shell, so that shell has to outlive its sequence.
 */
#include "battle/shot/effects/effect.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"
#include "engine/core/lists.h"

namespace {

struct Blob {
    float direction;
    float factor;  // of the full launch force
};

// Blobs times flares, 3 * 4 = 12, is the number of damage entries read, so a change to either
// count must be matched by `damages` in the entry below.
constexpr Blob kBlobs[] = {{90, 0.25f}, {80, 0.35f}, {105, 0.2f}};
constexpr int kFlares = 4;  // of each blob

// A blob. It rolls where the ground takes it, and flares up four times.
class bltLavaPart final : public Shellik {
    static constexpr float kFirstFlareSeconds = 1;
    static constexpr float kPause = 0.5f;

    void Fired() override { Start(Explosion()); }
    // Touching something ends nothing here; the blob lives until Explosion() calls Finish().
    void Contact(const Collision&) override {}

    Sequence Explosion() {
        for (int i = 0; i < kFlares; ++i) {
            // The flares come 1, 1.5, 2 and 2.5 seconds after the blob is fired.
            co_await Seconds(i == 0 ? kFirstFlareSeconds : kPause);
            if (destroyed) co_return;  // it has left the field, and what it still had is already wasted
            HurtAround(Position(), radius, PartDamage(i, kFlares * Count(kBlobs)));
            ShowEffect(explosionParticlePrefab, Position());
            QueueCrater(Position(), takhrib);
        }
        Finish(0);
    }
};

// Does no harm itself: where it lands it spits out three blobs, each with four entries of its damage list.
class bltLava final : public Shellik {
    static constexpr float kPause = 0.1f;

    void Contact(const Collision& hit) override {
        if (!IsFirstHit(hit)) return;
        // The shell is stopped and hidden but not finished, because ShootLava() still needs its
        // position, origin and damages.
        StopDead();
        Vanish();
        ShowEffect(particle, Position());
        penetrate = false;
        Start(ShootLava());
    }

    Sequence ShootLava() {
        for (int i = 0; i < Count(kBlobs); ++i) {
            // There is no pause before the first blob, so the three leave at 0, 0.1 and 0.2
            // seconds.
            if (i > 0) co_await Seconds(kPause);
            std::vector<int> damages;
            // Blob 1, for example, gets entries 4 to 7 of the carrier's list, which it then reads
            // as its own entries 0 to 3.
            for (int flare = 0; flare < kFlares; ++flare) damages.push_back(PartDamage(i * kFlares + flare));
            const Vec2 force = LaunchForce(Vec2::FromDegrees(kBlobs[i].direction), kBlobs[i].factor);
            Instantiate<Shellik>(ShellTemplate(PartOf(53)), Position()).Shot(force, Origin(), damages, TankDamage);
        }
        DestroyAfter(kLingerSeconds);
    }
};

void BuildEruption(Object& root) {
    BeginEffect(root, "shotSlime");
    AddParticles(
        root, {.sprite = "fx/glow", .bursts = {{0, 1}}, .lifetime = 0.5f, .size = 140, .startColors = {hue::Orange}});
    AddParticles(root, {.sprite = "fx/dot",
                        .rate = 110,
                        .duration = 0.3f,
                        .lifetime = {0.5f, 0.9f},
                        .speed = {160, 360},
                        .size = {6, 14},
                        .spread = 50,
                        .gravity = {0, -700},
                        .colorOverLife = {hue::Yellow, hue::Orange, hue::Red, hue::Soot}});
}

Shellik& Lava(Object& root) {
    auto& shell = root.Add<bltLava>();
    shell.particle = BuildEruption;
    return shell;
}

using namespace hue;

// clang-format off
const WeaponEntry lava{{
    .id = 53,
    .damages = 12,
    .traits = {.spendsList = true, .botReserve = 3},
    .templates = {
        {53, {Lava, {"magma_rock", Trail::Fire, Orange, 70}, {Blast::None, 0, 0},
              {.radius = 10, .spin = -220}, {Muzzle::Heavy, "shotFire", "flameLoop"}}},
        {PartOf(53), {kind::Of<bltLavaPart>, {"lava_blob", Trail::Fire, Orange, 54}, {Blast::Inferno, 50, 12},
                      {.radius = 7, .friction = 1, .angularDrag = 12}}},
    },
}};
// clang-format on

}  // namespace
