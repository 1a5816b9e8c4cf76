/*
 * Registers weapon 10, a shell that vanishes where it first hits and is followed by ten blasts
 * around that point, one every 0.2 s. Contact stops and hides the shell, shows the mark and starts
 * Pound, which works through kBlastOffsets. The hidden shell stays alive as the centre of the
 * pattern until Pound destroys it.
 */
#include "battle/shot/effects/effect.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/weapon_table.h"
#include "engine/core/lists.h"

namespace {

// The length of this list sets the number of blasts and the number of damage shares, so it belongs
// together with the ten damages in the table entry. For a hit at (300, 100) the second blast falls
// at (240, 130).
constexpr Vec2 kBlastOffsets[] = {{0, 0},    {-60, 30}, {20, 10},   {60, 30}, {-30, -10},
                                  {10, -10}, {-15, 15}, {-40, -10}, {-50, 0}, {10, 25}};
constexpr float kBlastPause = 0.2f;

// Marks where it lands, and ten blasts pound the ground around the mark.
class bltAreaStrike final : public Shellik {
public:
    Ref<Object> partParticle;

private:
    void Contact(const Collision& hit) override {
        if (!IsFirstHit(hit)) return;
        // Pound reads Position() anew for each blast, so a shell still moving would drag the
        // pattern along.
        StopDead();
        Vanish();
        partParticle->SetActive(true);
        Start(Pound());
    }

    Sequence Pound() {
        for (int i = 0; i < Count(kBlastOffsets); ++i) {
            const Vec2 point = Position() + kBlastOffsets[i];
            Tremble();
            // Odd blasts are given red, even ones the default colour.
            HurtAround(point, radius, PartDamage(i, Count(kBlastOffsets))).color = i % 2 ? Color{1, 0, 0} : Color{};
            ShowEffect(explosionParticlePrefab, point);
            QueueCrater(point, takhrib);
            // The wait also follows the last blast, so the shell goes about two seconds after the
            // hit.
            co_await Seconds(kBlastPause);
        }
        DestroyAfter(0);
    }
};

// The rings of a target, closing in on the spot.
Object& AddMark(Object& root) {
    Object& mark = root.AddChild("mark").Hidden();
    // Rings appear for 1.4 s and live 0.6 s, which spans the same two seconds as the blasts.
    AddParticles(mark, {.sprite = "fx/ring",
                        .rate = 5,
                        .duration = 1.4f,
                        .lifetime = 0.6f,
                        .size = 240,
                        .startColors = {hue::Red, hue::White},
                        .sizeOverLife = {1, 0.2f},
                        .alphaOverLife = {0, 0.9f, 0.6f, 0}});
    return mark;
}

Shellik& AreaStrike(Object& root) {
    auto& shell = root.Add<bltAreaStrike>();
    shell.partParticle = AddMark(root);
    return shell;
}

using namespace hue;

// clang-format off
const WeaponEntry areaStrike{{
    .id = 10,
    .damages = 10,
    .traits = {.splash = true, .spendsList = true},
    .templates = {
        {10, {AreaStrike, {"target", Trail::Ribbon, Red}, {Blast::Fire, 40, 15},
              {.radius = 9, .spin = 1000}, {Muzzle::Cannon, "shotMortar"}}},
    },
}};
// clang-format on

}  // namespace
