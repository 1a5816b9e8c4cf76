/*
 * Builds the particles, pictures, sounds and clips seen around a tank, out of small helpers that
 * each add a child object. The `Add` functions hang lasting pieces on a given object and return
 * the component that controls them: markers stay hidden until `TankLock::Show`, and bursts, fires
 * and arrivals wait for `Play`. Where such a waiting effect has several particle systems, the
 * others hang under the one returned. The `Build` functions fill a root that plays at once and
 * destroys itself when its clip ends.
 */
#include "battle/field/tank/tank_effects.h"

#include "battle/field/layers.h"
#include "battle/field/tank/tank_items.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "ui/kit/kit.h"

namespace tankfx {
namespace {

constexpr Vec2 kMiddle{0, 28};  // of any tank, for the effects that do not know which one they are on
constexpr float kShieldMargin = 12;
constexpr Color kDust = Color::Hex(0xd9c3a0, 0.75f);
constexpr Color kSoot = Color::Hex(0x3a3542);

ParticleSystem& Particles(Object& parent, ParticleSettings settings, Vec2 place = {}) {
    return parent.AddChild("particles").At(place).Add<ParticleSystem>(std::move(settings));
}

Image& Picture(Object& parent, const Sprite& sprite, Vec2 place, Vec2 size) {
    return parent.AddChild("picture").At(place).Sized(size).Add<Image>(sprite);
}

// The object starts inactive together with whatever is hung under it, and `TankLock::Show`
// activates it before playing `particle`.
TankLock& Marker(Object& tank, std::string name, Vec2 place) {
    return tank.AddChild(std::move(name)).At(place).Sorted(layer::Tanks, 50).Hidden().Add<TankLock>();
}

// Turns `root` into an effect that sounds once and goes after a while.
void OneShot(Object& root, const char* sound, Clip clip) {
    // The end of the clip removes `root`, so the clip's length is the effect's lifetime, and an
    // empty clip serves as a plain timer. It has to outlast the particles: the departure's sparks
    // are emitted for 0.8 seconds and live up to 0.6, so they are gone at 1.4, within its 1.6.
    root.Sorted(layer::Effects);
    root.Add<AudioSource>(sound);
    clip.Event(clip.length(), root, [&root] { root.Destroy(); });
    kit::Animate(root, std::move(clip));
}

// Two single rings start 0.2 seconds apart, and the second is gone 0.75 seconds after the start.
// `growth` sets the direction: {0.1, 1} opens a ring outward, {1, 0.1} closes it in.
ParticleSettings Ring(Color color, float size, std::vector<float> growth) {
    return {.sprite = "fx/ring",
            .blend = Blend::Additive,
            .bursts = {{0, 1}, {0.2f, 1}},
            .duration = 0.3f,
            .lifetime = 0.55f,
            .size = size,
            .startColors = {color},
            .sizeOverLife = std::move(growth)};
}

// No spread, together with alignment to the velocity, makes parallel streaks. At its starting
// speed the slowest, briefest spark covers 160 * 0.3 = 48 units, and the fastest, longest-lived
// one 320 * 0.6 = 192.
ParticleSettings RisingSparks(Color color) {
    return {.sprite = "fx/streak",
            .blend = Blend::Additive,
            .rate = 60,
            .duration = 0.8f,
            .lifetime = {0.3f, 0.6f},
            .speed = {160, 320},
            .size = {24, 48},
            .shape = EmitterShape::Box,
            .extent = {80, 20},
            .spread = 0,
            .startColors = {color, palette::White},
            .alignToVelocity = true};
}

}  // namespace

TankLock& AddIce(Object& tank, const Rect& hull) {
    TankLock& marker = Marker(tank, "ice", {0, -5});
    // The block exceeds the hull by 30 units in width and 26 in height, so ice shows around the
    // edges. The pivot at the bottom makes it grow upward instead of from its middle.
    Object& block = Picture(marker.object(), "tankfx/ice", {}, hull.Size() + Vec2{30, 26}).object();
    kit::Animate(block.Pivoted(Anchor::Bottom), kit::Pop(block, 0.3f, 0.3f));
    marker.particle = Particles(marker.object(),
                                {.sprite = "fx/star",
                                 .rate = 5,
                                 .loop = true,
                                 .lifetime = 0.7f,
                                 .size = {8, 15},
                                 .spin = 90,
                                 .shape = EmitterShape::Box,
                                 .extent = hull.Size(),
                                 .sizeOverLife = {0, 1, 0}},
                                hull.Centre());
    return marker;
}

TankLock& AddJam(Object& tank, const Rect& hull) {
    // The marker stands at the hull's top edge, so a taller tank carries its sign higher. Its x is
    // 0, and mirroring the tank does not move it.
    TankLock& marker = Marker(tank, "jam", {0, hull.max.y});
    kit::Glow(marker.object(), {0, 4, 100, 100}, palette::Red);
    Object& sign = Picture(marker.object(), "icons/status_38", {0, 4}, {46, 46}).object();
    kit::Animate(sign, kit::Sway(sign, 12, 0.9f));
    marker.particle = Particles(marker.object(), {.sprite = "fx/spark",
                                                  .rate = 14,
                                                  .loop = true,
                                                  .lifetime = {0.2f, 0.4f},
                                                  .speed = {30, 90},
                                                  .size = {10, 20},
                                                  .rotation = {0, 360},
                                                  .shape = EmitterShape::Ring,
                                                  .extent = {26, 0},
                                                  .startColors = {palette::Yellow, palette::Coral}});
    return marker;
}

TankLock& AddPoison(Object& tank, const Rect& hull) {
    // The marker itself sits at the hull's centre, so neither emitter needs a place of its own,
    // and their boxes, 0.8 and 0.7 of the hull, stay within its rectangle.
    TankLock& marker = Marker(tank, "poison", hull.Centre());
    marker.particle = Particles(marker.object(), {.sprite = "fx/smoke",
                                                  .rate = 7,
                                                  .loop = true,
                                                  .lifetime = {1, 1.6f},
                                                  .speed = {8, 22},
                                                  .size = {28, 44},
                                                  .rotation = {0, 360},
                                                  .shape = EmitterShape::Box,
                                                  .extent = hull.Size() * 0.8f,
                                                  .spread = 60,
                                                  .startColors = {palette::Lime, palette::Violet},
                                                  .sizeOverLife = {0.5f, 1.2f},
                                                  .alphaOverLife = {0, 0.6f, 0}});
    // `TankLock` has room for a single system, which is the smoke, so the bubbles hang under the
    // smoke's object.
    Particles(marker.particle->object(), {.sprite = "tankfx/bubble",
                                          .rate = 5,
                                          .loop = true,
                                          .lifetime = {0.8f, 1.3f},
                                          .speed = {25, 50},
                                          .size = {8, 16},
                                          .shape = EmitterShape::Box,
                                          .extent = hull.Size() * 0.7f,
                                          .spread = 30,
                                          .startColors = {palette::Lime}});
    return marker;
}

// Shells know a bubble by its name.
TankLock& AddShield(Object& tank, const Rect& hull) {
    TankLock& marker = Marker(tank, "shield", {0, hull.Centre().y});
    // Half the diagonal reaches the hull's corners, and the margin comes on top. A hull of 80 by
    // 60 has a diagonal of 100, so the radius is 50 + 12 = 62 and the skin is 124 across.
    const float radius = hull.Size().Length() / 2 + kShieldMargin;
    marker.object().layer = ShieldLayer;
    // The collider is on the marker, above the dome and the skin that the animations scale, so
    // popping and pulsing do not change the size that shells meet. `particle` stays unset for this
    // marker, which `TankLock::Show` allows for.
    marker.object().Add<CircleCollider>(radius);

    Object& dome = marker.object().AddChild("dome");
    kit::Animate(dome, kit::Pop(dome, 0, 0.35f));
    Object& skin = Picture(dome, "tankfx/shield", {}, Vec2{2, 2} * radius).object();
    kit::Animate(skin, kit::Pulse(skin, 0.04f, 1.2f));
    return marker;
}

Animator& AddMultiplier(Object& parent) {
    // At scale 0 the badge takes part in the scene but is not seen until a factor is triggered.
    Object& badge = parent.AddChild("multiplier").At(0, 34).Scaled(0);
    Image& glow = kit::Glow(badge, {0, 0, 110, 80}, palette::Orange);
    kit::Animate(glow.object(), kit::Pulse(glow.object(), 0.25f, 0.7f));
    Label& text = kit::Title(badge, {0, 0, 90, 40}, {}, 28);
    text.color = palette::Yellow;

    auto& animator = badge.Add<Animator>();
    animator.State("None").Triggered("Hide", kit::Shrink(badge));
    // Each string is both the trigger's name and the text on the badge, so its spelling must match
    // what sets the trigger. The text changes at time 0, while the badge has no size; it then
    // overshoots to 1.7 and settles at 1.
    for (const char* factor : {"1.5x", "2x", "3x"}) {
        animator.Triggered(factor, Clip(0.45f)
                                       .Field(text, &Label::text, {{0, factor}})
                                       .Scale(badge, {{0, 0}, {0.2f, 1.7f, Ease::OutQuad}, {0.45f, 1, Ease::OutBack}}));
    }
    return animator;
}

// Emission follows distance and not time, so a standing tank throws nothing. At 50 units a second,
// 0.4 per unit makes 20 puffs a second, and as they live under a second, they stay below the cap
// of 40.
ParticleSystem& AddDust(Object& parent) {
    return Particles(parent,
                     {.sprite = "fx/smoke",
                      .ratePerDistance = 0.4f,
                      .loop = true,
                      .maxParticles = 40,
                      .lifetime = {0.5f, 0.9f},
                      .speed = {10, 34},
                      .size = {14, 26},
                      .rotation = {0, 360},
                      .shape = EmitterShape::Box,
                      .extent = {70, 4},
                      .spread = 120,
                      .startColors = {kDust},
                      .sizeOverLife = {0.5f, 1.4f}},
                     {0, 3});
}

// At 2.5 puffs a second, each living about one second, two or three hang over the pipe at a time.
ParticleSystem& AddExhaust(Object& pipe, Color fumes) {
    return Particles(pipe, {.sprite = "fx/smoke",
                            .rate = 2.5f,
                            .loop = true,
                            .lifetime = {0.8f, 1.2f},
                            .speed = {12, 22},
                            .size = {9, 13},
                            .rotation = {0, 360},
                            .direction = 110,
                            .spread = 40,
                            .gravity = {0, 18},
                            .startColors = {fumes},
                            .sizeOverLife = {0.4f, 1.7f},
                            .alphaOverLife = {0.6f, 0.4f, 0}});
}

// `size` scales the smoke and the blast in both speed and extent, while the sparks stay 8 to 16
// large and only fly faster. For a size of 110, the blast pictures are 77 to 110 large and the
// sparks leave at 165 to 385.
ParticleSystem& AddBurst(Object& parent, float size, Color tint) {
    ParticleSystem& smoke = Particles(parent,
                                      {.sprite = "fx/smoke",
                                       .bursts = {{0, 7}},
                                       .duration = 0.1f,
                                       .lifetime = {0.8f, 1.4f},
                                       .speed = {size * 0.5f, size * 1.3f},
                                       .size = {size * 0.35f, size * 0.6f},
                                       .rotation = {0, 360},
                                       .spread = 200,
                                       .gravity = {0, 60},
                                       .drag = 2.5f,
                                       .startColors = {kSoot},
                                       .sizeOverLife = {0.6f, 1.3f},
                                       .playOnStart = false},
                                      kMiddle);
    Object& burst = smoke.object().Sorted(layer::Effects);
    // The blast and the sparks do not start on their own, so they rely on `Play` on the smoke
    // reaching the systems below it. Positive gravity lifts the smoke, and negative gravity pulls
    // the sparks down.
    Particles(burst, {.sprite = "fx/blast",
                      .bursts = {{0, 3}},
                      .duration = 0.1f,
                      .lifetime = {0.25f, 0.4f},
                      .speed = size * 0.6f,
                      .size = {size * 0.7f, size},
                      .rotation = {0, 360},
                      .sizeOverLife = {0.4f, 1, 1.1f},
                      .playOnStart = false});
    Particles(burst, {.sprite = "fx/spark",
                      .bursts = {{0, 12}},
                      .duration = 0.1f,
                      .lifetime = {0.4f, 0.9f},
                      .speed = {size * 1.5f, size * 3.5f},
                      .size = {8, 16},
                      .spread = 170,
                      .gravity = {0, -500},
                      .startColors = {palette::Yellow, palette::Orange, tint},
                      .playOnStart = false});
    return smoke;
}

// The fire loops without an end of its own and travels with `parent`. A size of 20 gives smoke of
// 16 to 24 and flames of 10 to 16.
ParticleSystem& AddFire(Object& parent, float size) {
    ParticleSystem& smoke = Particles(parent, {.sprite = "fx/smoke",
                                               .rate = 7,
                                               .loop = true,
                                               .lifetime = {1.4f, 2.2f},
                                               .speed = {0, 12},
                                               .size = {size * 0.8f, size * 1.2f},
                                               .rotation = {0, 360},
                                               .spin = {-30, 30},
                                               .gravity = {8, 70},
                                               .startColors = {kSoot},
                                               .sizeOverLife = {0.4f, 1.6f},
                                               .alphaOverLife = {0.7f, 0.5f, 0},
                                               .playOnStart = false});
    smoke.object().Sorted(layer::Debris, 1);
    Particles(smoke.object(), {.sprite = "fx/flame",
                               .rate = 14,
                               .loop = true,
                               .lifetime = {0.4f, 0.7f},
                               .size = {size * 0.5f, size * 0.8f},
                               .shape = EmitterShape::Circle,
                               .extent = {size * 0.4f, 0},
                               .gravity = {0, 150},
                               .sizeOverLife = {0.6f, 1, 0.2f},
                               .playOnStart = false});
    return smoke;
}

ParticleSystem& AddArrival(Object& parent) {
    ParticleSystem& ring = Particles(parent, Ring(palette::Lilac, 170, {0.1f, 1}), kMiddle);
    ring.object().Sorted(layer::Effects);
    // The ring and spark settings are shared with effects that play at once, so both systems are
    // told to wait here, after they are made.
    ring.settings.playOnStart = false;
    // As a child of the ring the sparks inherit its offset, and `-kMiddle` cancels it: they rise
    // from the parent's origin, not from the middle of the tank.
    Particles(ring.object(), RisingSparks(palette::Lilac), -kMiddle).settings.playOnStart = false;
    return ring;
}

void BuildDeparture(Object& root) {
    OneShot(root, "charge", Clip(1.6f));
    Particles(root, Ring(palette::Lilac, 170, {1, 0.1f}), kMiddle);
    Particles(root, RisingSparks(palette::Lilac));
}

void BuildHealing(Object& root) {
    OneShot(root, "heal", Clip(2.2f));
    Particles(root, Ring(palette::Lime, 160, {0.2f, 1}), kMiddle);
    Particles(root,
              {.sprite = "tankfx/plus",
               .rate = 14,
               .lifetime = {0.7f, 1.1f},
               .speed = {50, 100},
               .size = {16, 30},
               .shape = EmitterShape::Box,
               .extent = {90, 30},
               .spread = 10,
               .sizeOverLife = {0.3f, 1, 0.8f}},
              kMiddle);
}

void BuildLockOn(Object& root) {
    Image& sight = Picture(root, "tankfx/sight", kMiddle, {120, 120});
    // The sight closes in from three times its size and stops turning at 0.9 seconds. It then
    // blinks twice, with alpha dipping to 0.3 at 1.15 and 1.45, and fades out between 2 and 2.3.
    OneShot(
        root, "lockOn",
        Clip(2.3f)
            .Scale(sight, {{0, 3}, {0.6f, 1, Ease::OutCubic}, {1.6f, 1}, {1.75f, 0.8f}, {2.3f, 0.9f}})
            .Rotation(sight, {{0, 180}, {0.9f, 0, Ease::OutCubic}})
            .Alpha(sight,
                   {{0, 0}, {0.3f, 1}, {1, 1}, {1.15f, 0.3f}, {1.3f, 1}, {1.45f, 0.3f}, {1.6f, 1}, {2, 1}, {2.3f, 0}}));
}

// Stars circle the turret of a tank that has lost its aim.
void BuildDizziness(Object& root) {
    constexpr int kStars = 5;
    constexpr float kSeconds = 1.8f;
    // Squash and spin sit on separate objects. The outer one flattens the circle of radius 40 into
    // an ellipse reaching 40 sideways and 22 up and down, and the wheel turns inside it; on a
    // single object the ellipse itself would turn.
    Object& tilted = root.AddChild("orbit").At(0, 64);
    tilted.scale = {1, 0.55f};
    Object& wheel = tilted.AddChild("stars");
    for (int i = 0; i < kStars; ++i) Picture(wheel, "icons/star", Vec2::FromDegrees(360.f * i / kStars) * 40, {28, 28});
    // The wheel makes two whole turns, and the stars begin to fade at 1.4 seconds, so they are
    // invisible when the root is destroyed at 1.8.
    OneShot(root, "ratchet",
            Clip(kSeconds)
                .Rotation(wheel, {{0, 0}, {kSeconds, 720}})
                .Alpha(wheel, {{0, 0}, {0.2f, 1}, {kSeconds - 0.4f, 1}, {kSeconds, 0}}));
}

}  // namespace tankfx
