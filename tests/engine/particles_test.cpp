/*
 * Plays particle effects in the test world over simulated time and checks how many particles live,
 * where they fly, when an effect ends and that a run repeats exactly. AddEffect hangs each effect
 * on a child object of its own, and the results are read from the system, the draw list or a
 * captured screen.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/frame.h"
#include "tests/support/frames.h"

namespace {

ParticleSystem& AddEffect(Object& parent, ParticleSettings settings) {
    settings.sprite = "fx/dot";
    return parent.AddChild().Add<ParticleSystem>(std::move(settings));
}

// The midpoint of two opposite corners of the first four points drawn; at() throws if nothing was
// drawn.
Vec2 FirstParticle() {
    const auto list = BuildDrawList();
    return (list->points.at(0).position + list->points.at(2).position) / 2;
}

TEST(Particles, EmitByRateAndBurst) {
    struct Case {
        ParticleSettings settings;
        int afterTwoAndAHalfSeconds;
    };
    // The looping bursts fire at 0, 0.7, 1, 1.7 and 2 seconds: 3 + 10 + 3 + 10 + 3 = 29. After a
    // delay of 2 only the burst at 0 has come.
    const Case cases[] = {{{.rate = 10.5f}, 10},
                          {{.rate = 5, .loop = true}, 12},
                          {{.rate = 100, .maxParticles = 7}, 7},
                          {{.bursts = {{0, 3}, {0.7f, 10}}, .loop = true}, 29},
                          {{.bursts = {{0, 3}, {0.7f, 10}}, .delay = 2}, 3},
                          {{.bursts = {{0, 3}}, .playOnStart = false}, 0}};
    for (auto [settings, expected] : cases) {
        settings.lifetime = 10;
        const ParticleSystem& system = AddEffect(World::Scene(), settings);
        RunSeconds(2.5f);
        EXPECT_EQ(system.ParticleCount(), expected);
    }
}

TEST(Particles, FlyInTheSpaceTheyWereBornIn) {
    for (const ParticleSpace space : {ParticleSpace::World, ParticleSpace::Local}) {
        ParticleSystem& system =
            AddEffect(World::Scene(),
                      {.lifetime = 2, .speed = 100, .direction = 0, .spread = 0, .gravity = {0, -80}, .space = space});
        system.object().At(300, 300);
        system.Emit(1);
        system.object().At(300, 500);
        RunSeconds(1);
        // In one second the particle flies 100 across and falls 80 / 2 = 40; a local one is also
        // carried from 300 to 500 with its object.
        EXPECT_LT(Distance(FirstParticle(), {400, space == ParticleSpace::World ? 260.f : 460.f}), 0.1f);
        system.Clear();
    }
}

TEST(Particles, AnEffectEndsWithItsLastChild) {
    const Ref<ParticleSystem> flash =
        AddEffect(World::Scene(), {.bursts = {{0, 1}}, .duration = 0.1f, .lifetime = 0.1f, .destroyWhenDone = true});
    AddEffect(flash->object(), {.rate = 20, .loop = true, .lifetime = 0.5f});
    RunSeconds(2);
    // The looping child has kept the flash alive far beyond its own 0.1 seconds; its last
    // particles now have up to 0.5 seconds left.
    flash->Stop();
    RunSeconds(0.3f);
    EXPECT_FALSE(flash->IsEmitting());
    EXPECT_TRUE(flash->IsPlaying());
    RunSeconds(0.3f);
    EXPECT_FALSE(flash);
}

TEST(Particles, GiveTheSameFrameTwiceAndLeaveTheGamesNumbersAlone) {
    Random::Seed(7);
    const float untouched = Random::Value();
    const auto play = [&](bool drawing) {
        World::ShutDown();
        Random::Seed(7);
        AddEffect(World::Scene(), {.rate = 90, .speed = {50, 300}, .size = {8, 30}, .drag = 1}).object().At(600, 400);
        for (int frame = 0; frame < 20; ++frame) {
            RunFrames();
            if (drawing) DrawFrame();
        }
        EXPECT_EQ(Random::Value(), untouched);
        return CaptureScreen();
    };
    const Bitmap first = play(false);
    EXPECT_TRUE(first == play(true));
    // One more frame must change the picture, or the match above would prove nothing.
    RunFrames();
    EXPECT_FALSE(first == CaptureScreen());
}

}  // namespace
