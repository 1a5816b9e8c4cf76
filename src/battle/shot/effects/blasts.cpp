/*
 * Builds the look and sound of explosions as templates that are run later on an empty object. A
 * blast's kind and tint choose a BlastStyle, its radius sets the size, number and pace of the
 * particles, and AddBlast stacks the layers from back to front. The sound comes from the style or,
 * failing that, from the radius. BeginEffect has to run on the root before the layers are added,
 * which BlastEffect and PopEffect do themselves.
 */
#include "battle/shot/effects/blasts.h"

#include "battle/field/layers.h"
#include "battle/shot/effects/effect.h"
#include "battle/shot/explosion.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image.h"

namespace {

// What one kind of blast is made of.
struct BlastStyle {
    Color hot;   // the cloud is born in this colour
    Color body;  // turns to this
    Color cold;  // and fades in this
    Color smoke;
    const char* debris;
    Color debrisTint;
    const char* sound;  // by the size of the blast when there is none
};

BlastStyle StyleOf(Blast kind, Color tint) {
    using namespace hue;
    // Only the last three kinds use these: pale lies 65% of the way from the tint to white, deep
    // 45% of the way to a dark violet.
    const Color pale = Lerp(tint, White, 0.65f);
    const Color deep = Lerp(tint, Color::Hex(0x30206a), 0.45f);
    switch (kind) {
        case Blast::Inferno: return {Yellow, Orange, Red, Soot, "fx/flame", White, "blastFire"};
        case Blast::Dirt: return {Yellow, Sand, Earth, Earth, "fx/dirt", White, "blastDirt"};
        case Blast::Rock: return {White, Stone, Earth, Sand, "fx/chunk", Stone, "blastDirt"};
        case Blast::Metal: return {White, Amber, Soot, Soot, "fx/chunk", Color::Hex(0x8f9cbd), "blastMetal"};
        case Blast::Water: return {White, Cyan, Blue, White, "fx/dot", Cyan, "blastWater"};
        case Blast::Ice: return {White, Cyan, Blue, Cyan, "shells/fx/shard", White, "blastIce"};
        case Blast::Poison: return {Toxic, Green, Violet, Green, "shells/fx/bubble", Toxic, "blastPoison"};
        case Blast::Electric: return {White, Cyan, Blue, Soot, "shells/fx/zap", White, "blastElectric"};
        case Blast::Magic: return {pale, tint, deep, pale, "fx/star", pale, "blastMagic"};
        case Blast::Energy: return {White, tint, deep, deep, "fx/spark", pale, "blastEnergy"};
        case Blast::Firework: return {White, tint, tint, pale, "fx/confetti", tint, "blastFirework"};
        // Fire ends up here. Its null sound makes BlastEffect choose one by radius.
        default: return {Yellow, Orange, Red, Soot, "fx/dirt", White, nullptr};
    }
}

struct Loudness {
    float upToRadius;
    const char* sound;
    float seconds;
};
// The rows have to stay in rising order of radius, because the first one that fits is taken.
constexpr Loudness kLoudness[] = {
    {24, "blastTiny", 1}, {42, "blastSmall", 1}, {64, "blastMedium", 1.5f}, {110, "blastLarge", 2.5f}};
constexpr Loudness kLoudest{0, "blastHuge", 5};
// An element has one sound for all sizes, which small blasts play softer.
constexpr float kFullVolumeRadius = 60;

const Loudness& LoudnessOf(float radius) {
    // The limit belongs to its row: radius 42 gives blastSmall for 1 second, 43 gives blastMedium
    // for 1.5, and anything over 110 falls through to blastHuge for 5.
    const auto* found = std::ranges::find_if(kLoudness, [&](const auto& row) { return radius <= row.upToRadius; });
    return found == std::end(kLoudness) ? kLoudest : *found;
}

// Small blasts come by the dozen, so they get fewer particles.
int Scaled(float perFiftyUnits, float radius) {
    // Growth stops at radius 100, and rounding up leaves at least one particle for any positive
    // radius. With 6 per fifty units, radius 20 gives 2.4, so 3 particles, and radius 200 gives
    // 12, the same as 100.
    return CeilToInt(perFiftyUnits * std::min(radius, 100.f) / 50);
}

// Large blasts are slower.
float Pace(float radius) {
    // A multiplier for lifetimes: 0.76 at radius 20, 1 at 50 and 1.6 at 125.
    return 0.6f + radius / 125;
}

void AddSmoke(Object& effect, Color tint, float r) {
    // The burst comes 0.08 seconds late and outlives the cloud: at radius 50 the smoke lasts 0.8
    // to 1.4 seconds, the cloud at most 0.62. The upward gravity makes it rise.
    AddParticles(effect, {.sprite = "fx/smoke",
                          .bursts = {{0.08f, Scaled(6, r)}},
                          .lifetime = {0.8f * Pace(r), 1.4f * Pace(r)},
                          .speed = {r * 0.8f, r * 2.4f},
                          .size = {r * 0.6f, r * 1.05f},
                          .rotation = {0, 360},
                          .spin = {-40, 40},
                          .shape = EmitterShape::Circle,
                          .extent = {r * 0.4f, 0},
                          .spread = 130,
                          .gravity = {0, 90},
                          .drag = 2.5f,
                          .startColors = {tint, Lerp(tint, hue::White, 0.25f)},
                          .sizeOverLife = {0.5f, 1, 1.2f, 1.3f},
                          .alphaOverLife = {0.85f, 0.7f, 0.4f, 0}});
}

void AddDebris(Object& effect, const char* sprite, Color tint, float r, float count) {
    // Pieces grow far less than the blast does: the base size is 12 at radius 50 and 18 at 100,
    // and each piece then takes 0.7 to 1.5 times that. Their speed does follow the radius, so a
    // large blast throws them wider.
    const float size = 6 + r * 0.12f;
    AddParticles(effect, {.sprite = sprite,
                          .bursts = {{0, Scaled(count, r)}},
                          .lifetime = {0.6f, 1.1f},
                          .speed = {190 + r, 300 + r * 3},
                          .size = {size * 0.7f, size * 1.5f},
                          .rotation = {0, 360},
                          .spin = {-400, 400},
                          .spread = 130,
                          .gravity = {0, -850},
                          .startColors = {tint},
                          .alphaOverLife = {1, 1, 1, 1, 0}});
}

// Two rounds of puffs: the outer one cools first, the heart stays hot.
void AddCloud(Object& effect, const BlastStyle& style, float r) {
    // The fixed 3 and 2 added to the counts keep a tiny blast from looking empty. At radius 50
    // this makes 9 outer puffs and 4 in the heart.
    const float pace = Pace(r);
    AddParticles(effect, {.sprite = "fx/smoke",
                          .bursts = {{0, 3 + Scaled(6, r)}},
                          .lifetime = {0.4f * pace, 0.62f * pace},
                          .speed = {r * 2.5f, r * 5.5f},
                          .size = {r * 0.75f, r * 1.1f},
                          .rotation = {0, 360},
                          .spin = {-90, 90},
                          .spread = 260,
                          .gravity = {0, r * 5},
                          .drag = 8,
                          .sizeOverLife = {0.5f, 1, 1, 0.85f, 0.3f},
                          .colorOverLife = {style.body, style.body, style.cold, style.smoke},
                          .alphaOverLife = {1, 1, 1, 1, 0}});
    // Added second so that it lies in front of the outer round. Its puffs are slower and die
    // sooner, which keeps the white and hot colours in the middle.
    AddParticles(effect, {.sprite = "fx/smoke",
                          .bursts = {{0, 2 + Scaled(2, r)}},
                          .lifetime = {0.3f * pace, 0.45f * pace},
                          .speed = {r, r * 2.6f},
                          .size = {r * 0.7f, r * 0.95f},
                          .rotation = {0, 360},
                          .spin = {-90, 90},
                          .gravity = {0, r * 5},
                          .drag = 8,
                          .sizeOverLife = {0.6f, 1, 0.85f, 0.2f},
                          .colorOverLife = {hue::White, style.hot, style.hot, style.body},
                          .alphaOverLife = {1, 1, 1, 0}});
}

void AddHalo(Object& effect, Color tint, float r) {
    // The glow and the ring do not move; they only change size and fade where the blast began.
    AddParticles(effect, {.sprite = "fx/glow",
                          .bursts = {{0, 2}},
                          .lifetime = 0.45f * Pace(r),
                          .size = r * 4.2f,
                          .startColors = {tint},
                          .sizeOverLife = {0.6f, 1, 1},
                          .alphaOverLife = {1, 0.7f, 0}});
    AddParticles(effect, {.sprite = "fx/ring",
                          .bursts = {{0, 1}},
                          .lifetime = 0.32f * Pace(r),
                          .size = r * 3.8f,
                          .sizeOverLife = {0.2f, 0.7f, 0.9f, 1},
                          .alphaOverLife = {0.9f, 0.45f, 0.12f, 0}});
}

void AddFlash(Object& effect, Color tint, float r) {
    // Lifetimes here are not stretched by Pace, so the flash of a large blast is as short as that
    // of a small one. The streaks are turned along their flight, which is why they get no random
    // rotation.
    AddParticles(effect, {.sprite = "fx/streak",
                          .bursts = {{0, 3 + Scaled(7, r)}},
                          .lifetime = {0.22f, 0.45f},
                          .speed = {r * 5, r * 11},
                          .size = {r * 0.4f, r * 0.75f},
                          .gravity = {0, -300},
                          .drag = 4,
                          .startColors = {tint, hue::White},
                          .sizeOverLife = {1, 0.4f},
                          .alignToVelocity = true});
    AddParticles(effect, {.sprite = "shells/fx/burst",
                          .bursts = {{0, 1}},
                          .lifetime = 0.13f,
                          .size = r * 2.5f,
                          .rotation = {0, 360},
                          .sizeOverLife = {0.6f, 1, 0.8f},
                          .colorOverLife = {hue::White, tint}});
}

}  // namespace

void AddBlast(Object& effect, Blast kind, float radius, Color tint) {
    const BlastStyle style = StyleOf(kind, tint);
    // The order of the calls is the order of drawing: the halo lies at the back and the flash on
    // top.
    AddHalo(effect, style.body, radius);
    AddSmoke(effect, style.smoke, radius);
    AddCloud(effect, style, radius);
    // Dirt throws a second set of clods, sized and sped up as for a blast 1.3 times as large. At
    // radius 50 that is 8 * 65 / 50, rounded up to 11, besides the usual 10 pieces.
    if (kind == Blast::Dirt) AddDebris(effect, "fx/dirt", hue::White, radius * 1.3f, 8);
    AddDebris(effect, style.debris, style.debrisTint, radius, 10);
    AddFlash(effect, style.hot, radius);
}

Template BlastEffect(Blast kind, float radius, Color tint) {
    if (kind == Blast::None) return {};
    // Captured by value, because the template runs after this function has returned.
    return [=](Object& root) {
        const Loudness& bySize = LoudnessOf(radius);
        const char* own = StyleOf(kind, tint).sound;
        BeginEffect(root, own ? own : bySize.sound, own ? 1.8f : bySize.seconds);
        // The source exists because BeginEffect was just given a sound. Radius 30 plays at half
        // volume, and 60 or more at full.
        if (own) root.Require<AudioSource>().volume = std::min(radius / kFullVolumeRadius, 1.f);
        AddBlast(root, kind, radius, tint);
    };
}

Template PopEffect(float radius, Color tint, const char* sound) {
    // Only the pointer to the sound's name is captured, not its text, so the name has to live as
    // long as the template, as a string literal does.
    return [=](Object& root) {
        BeginEffect(root, sound);
        AddHalo(root, tint, radius);
        AddDebris(root, "fx/chunk", tint, radius, 10);
        AddFlash(root, tint, radius);
    };
}

Template ImpactArea(Color tint) {
    return [tint](Object& root) {
        // One step below the effects, so that the circle does not cover the blast.
        root.Sorted(layer::Effects, -1);
        auto& area = root.Add<CircleEfficient>();
        area.color = tint;
        // CircleEfficient draws through this pointer in Initial and on each frame, so it has to be
        // set before either runs. Initial also scales the circle to the real radius.
        area.CircleSprite = root.AddChild("circle").Add<Image>("shells/fx/reach");
    };
}
