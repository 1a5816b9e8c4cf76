/*
 * Dresses the object that follows a shell with looping particle streams and bands, which
 * BuildTrail combines by kind. Sizes and rates come from the shell's radius, which has to be above
 * zero because the rates are divided by it. Calls made earlier lie further back.
 */
#include "battle/shot/effects/trails.h"

#include "battle/shot/effects/effect.h"
#include "engine/render/line_renderer.h"

namespace {

void AddStream(Object& trail, Color tint, ParticleSettings settings) {
    // Set here for all streams, so a loop or rotation given by the caller would be overwritten.
    settings.loop = true;
    settings.rotation = {0, 360};
    AddParticles(trail, std::move(settings)).startColor = tint;
}

void AddBand(Object& trail, Color tint, float width, float seconds) {
    auto& band = trail.AddChild("band").Add<TrailRenderer>();
    band.color = tint;
    band.startWidth = width;
    band.seconds = seconds;
}

void AddSmoke(Object& trail, Color tint, float radius, float seconds) {
    AddStream(trail, tint,
              {.sprite = "fx/smoke",
               .ratePerDistance = 0.7f / radius,
               .lifetime = {seconds * 0.6f, seconds},
               .speed = {4, 18},
               .size = {radius * 1.3f, radius * 2},
               .spin = {-60, 60},
               .gravity = {0, 30},
               .sizeOverLife = {0.6f, 1.2f, 1.5f},
               .alphaOverLife = {0.7f, 0.4f, 0}});
}

void AddFlames(Object& trail, float radius, float seconds) {
    AddStream(trail, hue::White,
              {.sprite = "fx/smoke",
               .rate = 20,
               .ratePerDistance = 1.8f / radius,
               .lifetime = {seconds * 0.6f, seconds},
               .speed = {10, 40},
               .size = {radius * 1.8f, radius * 2.5f},
               .gravity = {0, 120},
               .sizeOverLife = {1, 0.8f, 0.25f},
               .colorOverLife = {hue::Yellow, hue::Orange, hue::Red}});
}

// A positive `fall` pulls the specks down. Their size is given outright and does not follow the
// shell's radius.
void AddSpecks(Object& trail, Color tint, const char* sprite, Between size, float fall) {
    AddStream(trail, tint,
              {.sprite = sprite,
               .rate = 10,
               .ratePerDistance = 0.06f,
               .lifetime = {0.35f, 0.7f},
               .speed = {15, 55},
               .size = size,
               .spin = {-200, 200},
               .gravity = {0, -fall},
               .sizeOverLife = {1, 0.9f, 0.3f}});
}

}  // namespace

void BuildTrail(Object& trail, Trail kind, Color tint, float radius) {
    switch (kind) {
        case Trail::None: break;
        case Trail::Smoke: AddSmoke(trail, hue::White, radius, 0.7f); break;
        case Trail::Fire:
            AddSmoke(trail, hue::Soot, radius, 0.7f);
            AddFlames(trail, radius, 0.28f);
            AddSpecks(trail, hue::Yellow, "fx/spark", {6, 11}, 80);
            break;
        case Trail::Rocket:
            // Moves the whole trail behind the shell's middle, 18 units for radius 10, so that the
            // exhaust leaves from the tail. This needs a shell that turns to face its flight.
            trail.At(-radius * 1.8f, 0);
            AddSmoke(trail, hue::White, radius, 1);
            AddFlames(trail, radius * 0.75f, 0.13f);
            break;
        case Trail::Streak: AddBand(trail, tint.WithAlpha(0.85f), radius * 1.1f, 0.32f); break;
        case Trail::Ribbon: AddBand(trail, tint.WithAlpha(0.8f), radius * 1.7f, 0.45f); break;
        case Trail::Sparks:
            // The band is white and faint here, so that the tinted sparks stand out against it.
            AddBand(trail, hue::White.WithAlpha(0.4f), radius, 0.3f);
            AddSpecks(trail, tint, "fx/spark", {8, 15}, 160);
            break;
        case Trail::Sparkle:
            AddBand(trail, tint.WithAlpha(0.6f), radius * 1.4f, 0.3f);
            AddSpecks(trail, tint, "fx/star", {7, 14}, 20);
            break;
        case Trail::Bubbles:
            AddBand(trail, tint.WithAlpha(0.6f), radius * 1.3f, 0.18f);
            AddSpecks(trail, tint, "fx/dot", {3, 8}, 260);
            break;
        case Trail::Mist: AddSmoke(trail, tint, radius, 0.6f); break;
    }
}
