/*
 * Keeps particles as they were born and works out their place, turn and colour from their age only
 * when they are painted. LateFrameStep calls Age, which drops the dead and lets Advance move the
 * clock; the stream and the bursts it triggers both end in Spawn. Begin resets that clock for a
 * new cycle, while ShowMoment runs the same steps in one go and freezes the result. Play, Stop and
 * Clear go through Family, whereas Emit and ShowMoment change this system alone.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/render/pipeline/painter.h"
#include "engine/scene/object.h"

namespace {

constexpr float kShortestCycle = 0.01f;
constexpr float kNoDrag = 0.01f;

// The stops lie evenly over the life: with three of them, progress 0.75 gives place 1.5, halfway
// between the second and the third. At progress 1 the next index is held at the last stop.
template <class T>
T Sample(const std::vector<T>& stops, float progress, T otherwise) {
    if (stops.empty()) return otherwise;
    const float place = Clamp01(progress) * (Count(stops) - 1);
    const int before = ToInt(place);
    return Lerp(stops[before], stops[std::min(before + 1, Count(stops) - 1)], place - before);
}

struct Motion {
    Vec2 travelled;
    Vec2 velocity;
};

// Solves the motion in closed form, so it does not depend on the frame length. With drag the
// velocity decays towards gravity / drag: gravity -10 and drag 2 settle at -5. Near zero drag that
// division would blow up, so plain constant acceleration takes over.
Motion MotionAt(float age, Vec2 velocity, Vec2 gravity, float drag) {
    if (drag < kNoDrag) return {velocity * age + gravity * (age * age / 2), velocity + gravity * age};
    const Vec2 terminal = gravity / drag;
    const float left = std::exp(-drag * age);
    return {terminal * age + (velocity - terminal) * ((1 - left) / drag), terminal + (velocity - terminal) * left};
}

// Differs between effects, and is the same each time a game is replayed.
std::uint32_t SeedFor(const Object& object, const Sprite& sprite) {
    const Vec2 place = object.Position();
    std::seed_seq mixer{std::bit_cast<std::uint32_t>(place.x), std::bit_cast<std::uint32_t>(place.y),
                        static_cast<std::uint32_t>(Time::FrameCount()),
                        static_cast<std::uint32_t>(std::hash<std::string>{}(object.name + sprite.Name()))};
    std::uint32_t seed = 0;
    mixer.generate(&seed, &seed + 1);
    return seed;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return object().GetAllInChildren<ParticleSystem>();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) {
        if (!system->emitting_) system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family()) system->particles_.clear();
}

void ParticleSystem::Emit(int count) {
    hasPlayed_ = true;
    for (int i = 0; i < std::min(count, settings.maxParticles); ++i) Spawn({});
}

// The default seed and fixed steps make the picture repeatable; setting seeded_ stops Spawn from
// reseeding by place and frame. held_ has to be set after Begin, which clears it.
void ParticleSystem::ShowMoment(float seconds) {
    particles_.clear();
    random_.seed();
    seeded_ = true;
    Begin();
    for (float left = seconds; left > 0; left -= Time::kPhysicsStep) Age(std::min(left, Time::kPhysicsStep));
    emitting_ = false;
    held_ = true;
}

bool ParticleSystem::IsEmitting() const {
    return std::ranges::any_of(Family(),
                               [](const ParticleSystem* each) { return each->IsRunning() && each->emitting_; });
}

bool ParticleSystem::IsPlaying() const {
    return IsEmitting() || std::ranges::any_of(Family(), [](const auto* each) {
               return each->IsRunning() && each->ParticleCount() > 0;
           });
}

void ParticleSystem::Setup() {
    blend = settings.blend;
}

void ParticleSystem::Enabled() {
    if (settings.playOnStart) Begin();
}

void ParticleSystem::Disabled() {
    emitting_ = hasPlayed_ = false;
    particles_.clear();
}

// The first particles come with the next step, by when the effect's creator has placed and tinted it.
void ParticleSystem::Begin() {
    emitting_ = hasPlayed_ = true;
    held_ = false;
    time_ = -settings.delay;
    owed_ = 0;
    // With no last position the first stream step sees no movement, so an emitter moved between
    // two plays lays no trail across the gap.
    lastPosition_.reset();
}

void ParticleSystem::LateFrameStep() {
    if (held_) return;
    Age(Time::Delta());
    // IsPlaying asks the children too, so the object stays until they are done. hasPlayed_ spares
    // a system that still waits for its first play.
    if (settings.destroyWhenDone && hasPlayed_ && !emitting_ && particles_.empty() && !IsPlaying()) object().Destroy();
}

void ParticleSystem::Age(float seconds) {
    // Ageing comes before emission, so particles born in this step start at age 0.
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting_) Advance(seconds);
}

void ParticleSystem::Advance(float seconds) {
    const float cycle = std::max(settings.duration, kShortestCycle);
    const float from = time_;
    time_ += seconds;
    if (time_ <= 0) return;
    // Only time after the delay, and without a loop only time within the cycle, feeds the stream:
    // a step from -0.05 to 0.05 counts as 0.05 seconds.
    EmitStream((settings.loop ? time_ : std::min(time_, cycle)) - std::max(from, 0.f));
    EmitBursts(from, time_);
    if (time_ < cycle) return;
    emitting_ = settings.loop;
    time_ = std::fmod(time_, cycle);
    // In a cycle of 1, a clock that reaches 1.05 goes on at 0.05. The next step starts from there,
    // so bursts before 0.05 have to fire now.
    if (settings.loop) EmitBursts(0, time_);
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : settings.bursts) {
        // The start counts and the end does not, so a burst on the border between two steps fires
        // once.
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
}

// Spread along the emitter's way since the last frame, so that a fast shell leaves no gaps.
void ParticleSystem::EmitStream(float seconds) {
    const Vec2 position = object().Position();
    const Vec2 back = lastPosition_.value_or(position) - position;
    lastPosition_ = position;
    owed_ += settings.rate * seconds + settings.ratePerDistance * back.Length();
    const int count = std::min(ToInt(owed_), settings.maxParticles);
    // Rate 30 at 60 frames a second earns half a particle a frame, so one appears every second
    // frame. Only the fraction is carried over; whole particles above the maximum are dropped, not
    // saved up.
    owed_ -= std::floor(owed_);
    for (int later = count - 1; later >= 0; --later) Spawn(back * Ratio(later, count));
}

void ParticleSystem::Spawn(Vec2 worldOffset) {
    if (ParticleCount() >= settings.maxParticles) return;
    // Seeding waits for the first particle, because the seed is made from the object's position
    // and the current frame.
    if (!std::exchange(seeded_, true)) random_.seed(SeedFor(object(), settings.sprite));

    const Vec2 heading = Vec2::FromDegrees(settings.direction + settings.spread * Roll({-0.5f, 0.5f}));
    const std::vector<Color>& palette = settings.startColors;
    Particle particle{.position = PlaceInShape(heading),
                      .velocity = heading * Roll(settings.speed),
                      .color = palette.empty() ? startColor : startColor * palette[random_() % palette.size()],
                      .size = Roll(settings.size),
                      .rotation = Roll(settings.rotation),
                      .spin = Roll(settings.spin),
                      .lifetime = Roll(settings.lifetime)};
    // World particles are converted once, at birth, so they stay behind when the emitter moves on.
    // Their size takes the square root of the area factor: a scale of 2 by 8 gives 4.
    if (settings.space == ParticleSpace::World) {
        const Affine toWorld = object().WorldMatrix();
        particle.position = toWorld.Point(particle.position) + worldOffset;
        particle.velocity = toWorld.Direction(particle.velocity);
        particle.size *= std::sqrt(std::abs(toWorld.Determinant()));
    }
    particles_.push_back(particle);
}

Vec2 ParticleSystem::PlaceInShape(Vec2 heading) {
    switch (settings.shape) {
        case EmitterShape::Point: break;
        case EmitterShape::Ring: return heading * settings.extent.x;
        case EmitterShape::Box: return settings.extent * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
        case EmitterShape::Circle: {
            // The square root spreads particles evenly over the area: a roll of 0.25 lands at half
            // the radius, and the disc within that holds a quarter of the area.
            const float distance = settings.extent.x * std::sqrt(Roll({0, 1}));
            return Vec2::FromDegrees(Roll({0, 360})) * distance;
        }
    }
    return {};
}

float ParticleSystem::Roll(Between range) {
    return Lerp(range.low, range.high, Ratio(random_(), std::minstd_rand::max()));
}

void ParticleSystem::Draw(Painter& painter) {
    if (!settings.sprite) return;
    if (settings.space == ParticleSpace::World) painter.UseWorldSpace();
    for (const Particle& particle : particles_) Paint(painter, particle);
}

void ParticleSystem::Paint(Painter& painter, const Particle& particle) const {
    const float progress = Ratio(particle.age, particle.lifetime);
    const Motion motion = MotionAt(particle.age, particle.velocity, settings.gravity, settings.drag);
    const float heading = settings.alignToVelocity ? motion.velocity.Degrees() : 0;
    const SpriteFrame& frame = settings.sprite.Frame();
    // Dividing by the frame's width makes the particle's size a width in units; one scale for both
    // axes keeps the sprite's proportions.
    const float scale = particle.size * Sample(settings.sizeOverLife, progress, 1.f) / frame.size.x;
    const Affine place = Affine::From(particle.position + motion.travelled,
                                      heading + particle.rotation + particle.spin * particle.age, {scale, scale});
    Color shade = particle.color * Sample(settings.colorOverLife, progress, Color{});
    shade.a *= Sample(settings.alphaOverLife, progress, 1.f);

    auto corners = QuadCorners(settings.sprite.Bounds(), frame.uv, shade);
    for (Vertex& corner : corners) corner.position = place.Point(corner.position);
    painter.Convex(frame.texture, corners);
}
