/*
 * On its first hit the shell stops, hides and starts a sequence that sets off the blasts below it.
 * Each pass rewrites the shell's own blast settings before exploding, so the zeros in the weapon's
 * row never size a blast. The visible drill is a separate effect, attached when the shell is
 * built.
 */
#include "battle/field/layers.h"
#include "battle/shot/effects/blasts.h"
#include "battle/shot/effects/effect.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/weapon_table.h"
#include "engine/core/lists.h"

namespace {

struct Bore {
    float depth;
    int size;  // of the blast and of its crater
};

// Depths count from the landing point, not from the blast before. Taken as radii, the sizes make
// neighbours overlap: the first reaches down to 35, the second spans 10 to 60, the third 40 to 70
// and the last 55 to 75.
constexpr Bore kBores[] = {{0, 35}, {35, 25}, {55, 15}, {65, 10}};

// Bores a shaft with four quick blasts, each deeper and smaller than the last.
class bltDriller final : public Shellik {
    static constexpr float kPause = 0.01f;
    static constexpr float kEndSeconds = 0.1f;

    void Contact(const Collision& hit) override {
        if (!IsFirstHit(hit)) return;
        StopDead();
        Vanish();
        ShowEffect(std::exchange(particle, {}), Position());
        Start(ShotDriller());
    }

    Sequence ShotDriller() {
        for (int i = 0; i < Count(kBores); ++i) {
            // The first blast comes without a wait, so four bores need only three pauses.
            if (i > 0) co_await Seconds(kPause);
            radius = takhrib = kBores[i].size;
            explosionParticlePrefab = BlastEffect(i == 0 ? Blast::Metal : Blast::Dirt, static_cast<float>(radius));
            ExplodeUnmarked(Position() - Vec2{0, kBores[i].depth}, PartDamage(i, Count(kBores)));
        }
        DestroyAfter(kEndSeconds);
    }
};

// The drill sinks down its shaft under a fountain of earth.
void BuildBoring(Object& root) {
    BeginEffect(root);
    root.Sorted(layer::Effects, 1);
    AddParticles(root, {.sprite = "fx/dirt",
                        .rate = 70,
                        .duration = 0.45f,
                        .lifetime = {0.6f, 1},
                        .speed = {260, 460},
                        .size = {7, 15},
                        .spin = {-400, 400},
                        .spread = 34,
                        .gravity = {0, -800},
                        .startColors = {hue::Earth, hue::Sand}});
    // A single drill picture moves straight down at 150 for 0.5 seconds, so it sinks 75 units, as
    // deep as the last blast reaches (65 + 10).
    AddParticles(root, {.sprite = "shells/drill",
                        .bursts = {{0, 1}},
                        .lifetime = 0.5f,
                        .speed = 150,
                        .size = 46,
                        .direction = -90,
                        .spread = 0,
                        .alignToVelocity = true});
}

Shellik& Driller(Object& root) {
    auto& driller = root.Add<bltDriller>();
    driller.particle = BuildBoring;
    return driller;
}

using namespace hue;

// clang-format off
const WeaponEntry driller{{
    .id = 11,
    .damages = 4,
    .traits = {.spendsList = true},
    .templates = {
        {11, {Driller, {"drill", Trail::Streak, Amber}, {Blast::None, 0, 0},
              {.seeForward = true}, {Muzzle::Cannon, "shotMedium", "drillLoop"}}},
    },
}};
// clang-format on

}  // namespace
