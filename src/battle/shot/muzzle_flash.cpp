/*
 * Builds the flashes of barrels out of particles. A row of `kFlashes` gives the look of one kind,
 * and `BuildFlash` turns it into smoke, a glow, a tongue or ring, and sparks on one object.
 * `MuzzleFlash` wraps that in a template, so nothing is built until the template is instantiated.
 * A finished flash stays dark until `Play` is called, and can be played again.
 */
#include "battle/shot/muzzle_flash.h"

#include "battle/field/layers.h"
#include "battle/shot/effects/effect.h"

namespace {

struct FlashStyle {
    const char* tongue;  // the flame out of the barrel, if there is one
    // The measure that the layers scale by: the glow has this size, the tongue or ring 0.7 of it.
    float size;
    Color light;
    int puffs;
    const char* spark;
    float spread;
};

// In the order of `Muzzle`.
constexpr FlashStyle kFlashes[] = {
    {"shells/fx/muzzle", 110, hue::Amber, 5, "fx/streak", 50},
    {"shells/fx/muzzle", 170, hue::Orange, 10, "fx/streak", 70},
    {"shells/fx/muzzle", 76, hue::Yellow, 1, "fx/streak", 30},
    {nullptr, 90, hue::White, 8, "fx/dot", 300},
    {nullptr, 90, hue::Cyan, 0, "fx/streak", 60},
    {nullptr, 120, hue::Violet, 0, "fx/spark", 360},
};

ParticleSettings Smoke(const FlashStyle& style) {
    const float size = style.size;
    // At size 110 a puff is 15.4 to 28.6 wide and starts at a speed of 33 to 198. A style with 0
    // puffs has no smoke.
    return {.sprite = "fx/smoke",
            .bursts = {{0, style.puffs}},
            .duration = 0.01f,
            .lifetime = {0.4f, 0.8f},
            .speed = {size * 0.3f, size * 1.8f},
            .size = {size * 0.14f, size * 0.26f},
            .rotation = {0, 360},
            .direction = 0,
            .spread = style.spread,
            .gravity = {0, 70},
            .drag = 4,
            .sizeOverLife = {0.6f, 1.2f, 1.4f},
            .alphaOverLife = {0.8f, 0.5f, 0}};
}

void BuildFlash(Object& root, const FlashStyle& style) {
    const float size = style.size;
    root.name = "muzzleFlash";
    root.Sorted(layer::Effects);
    root.Add<MuzzleFlashController>();
    // The smoke sits on the root itself, where `Play` looks for a system when `ps` is empty.
    root.Add<ParticleSystem>(Smoke(style));
    AddParticles(root, {.sprite = "fx/glow",
                        .bursts = {{0, 1}},
                        .lifetime = 0.2f,
                        .size = size,
                        .startColors = {style.light},
                        .alphaOverLife = {1, 0}});
    // Without a tongue a ring takes its place. The ring is tinted with the style's light, the
    // tongue is left white.
    AddParticles(root, {.sprite = style.tongue ? style.tongue : "fx/ring",
                        .bursts = {{0, 1}},
                        .lifetime = 0.14f,
                        .speed = 1,
                        .size = size * 0.7f,
                        .direction = 0,
                        .spread = 0,
                        .startColors = {style.tongue ? hue::White : style.light},
                        .sizeOverLife = {0.6f, 1, 1.1f},
                        .alignToVelocity = true});
    AddParticles(root, {.sprite = style.spark,
                        .bursts = {{0, 6}},
                        .lifetime = {0.2f, 0.4f},
                        .speed = {size * 2, size * 4},
                        .size = {5, 16},
                        .direction = 0,
                        .spread = style.spread,
                        .drag = 4,
                        .startColors = {style.light, hue::White},
                        .alignToVelocity = true});
    // This comes after all layers are added, because it changes only those that exist by now.
    for (ParticleSystem* system : root.GetAllInChildren<ParticleSystem>()) {
        // Otherwise a flash would go off when it is put on the tank, not when the tank fires.
        system->settings.playOnStart = false;
        system->settings.duration = 0.01f;  // ready again for the next round of a volley
    }
}

}  // namespace

void MuzzleFlashController::Play() {
    if (!ps) ps = object().Get<ParticleSystem>();
    if (ps) ps->Play();
}

Template MuzzleFlash(Muzzle kind) {
    // The kind is the row number, so a new `Muzzle` needs a row at the same place in `kFlashes`.
    return [kind](Object& root) { BuildFlash(root, kFlashes[static_cast<int>(kind)]); };
}

std::vector<Template> MuzzleFlashes() {
    std::vector<Template> flashes;
    // Walking the table keeps a flash's index equal to its kind, which `Shooter::PlayMuzzleFlash`
    // relies on when it looks one up by `muzzleId`.
    for (std::size_t kind = 0; kind < std::size(kFlashes); ++kind)
        flashes.push_back(MuzzleFlash(static_cast<Muzzle>(kind)));
    return flashes;
}
