/*
 * Runs short visual effects for set stretches of time and looks at the scene just before and just
 * after something is due. Effects may destroy or switch off their own objects, so a test holds a
 * Ref where the object is expected to vanish.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "tests/support/frames.h"
#include "ui/effects/lifetimes.h"
#include "ui/effects/motions.h"
#include "ui/rewards/icon_flight.h"

namespace {

// Works on a copy of the scene's children and keeps their order, so the front is the icon that
// left first.
std::vector<Object*> Icons() {
    std::vector<Object*> icons = World::Scene().children();
    std::erase_if(icons, [](const Object* object) { return object->name != "flying icon"; });
    return icons;
}

TEST(IconFlight, IconsLeaveOneByOneLandOnTheCounterAndGo) {
    TovTweener& flights = AddIconFlights(World::Scene());
    Object& from = World::Scene().AddChild().At(100, 100);
    Object& counter = World::Scene().AddChild().At(900, 700);
    // None of these three launches an icon: a Toman reward, a missing counter, and a custom flight
    // given nothing more than a number.
    flights.Collect(from, counter, ResourceType::Toman);
    flights.Collect(from, nullptr, ResourceType::Gem);
    flights.CollectCustom(from, counter, 3);
    EXPECT_TRUE(Icons().empty());

    flights.Collect(from, counter, ResourceType::PassStar);
    EXPECT_EQ(Icons().size(), 1u);
    RunSeconds(0.6f);
    flights.object().Destroy();  // icons on their way do not need it
    RunSeconds(0.5f);
    // 1.1 seconds after the start all ten are out. The first has landed, while the last is still
    // more than 500 from the counter, of the 1000 between the two objects.
    ASSERT_EQ(Icons().size(), 10u);
    EXPECT_LT(Distance(Icons().front()->Position(), counter.Position()), 0.1f);
    EXPECT_GT(Distance(Icons().back()->Position(), counter.Position()), 500);
    RunSeconds(1);
    EXPECT_TRUE(Icons().empty());
}

TEST(Effects, AnEffectOutlivesItsLastParticleByNothing) {
    auto& sparks = World::Scene().AddChild().Add<ParticleSystem>(ParticleSettings{.lifetime = {2, 2}});
    const Ref<Object> effect = sparks.object();
    // The null entry must be passed over, not taken for a finished system.
    effect->Add<AutoDestroyParticle>().particles = {nullptr, sparks};
    // With the stream stopped, the three emitted particles are the only ones. They live exactly 2
    // seconds, so the effect is there at 1.9 and gone at 2.1.
    sparks.Stop();
    sparks.Emit(3);
    RunSeconds(1.9f);
    EXPECT_TRUE(effect);
    RunSeconds(0.2f);
    EXPECT_FALSE(effect);
}

TEST(Effects, AutoDisableCountsDownAnewAtEachActivation) {
    Object& flash = Instantiate([](Object& root) { root.Add<AutoDisable>().delay = 1; });
    // The second round would fail at 0.9 seconds if the countdown did not start again from the
    // full second.
    for (int round = 0; round < 2; ++round) {
        RunSeconds(0.9f);
        EXPECT_TRUE(flash.IsActive());
        RunSeconds(0.2f);
        EXPECT_FALSE(flash.IsActive());
        flash.SetActive(true);
    }
}

TEST(Effects, RandomEnableShowsOneObjectUntilALoopBringsTheRest) {
    auto& turns = World::Scene().AddChild().Add<RandomEnable>();
    for (int i = 0; i < 4; ++i) turns.gameObjects.emplace_back(turns.object().AddChild());
    const auto shown = [&] { return std::ranges::count_if(turns.object().children(), &Object::IsActive); };
    RunSeconds(9);
    EXPECT_EQ(shown(), 1);
    // Without the loop the choice is made once and stays at one object for the full nine seconds;
    // with it the others join until all four are shown.
    turns.InLoop = true;
    RunSeconds(9);
    EXPECT_EQ(shown(), 4);
}

TEST(Effects, ATravellerFacesItsWayWhileItsPassengerStaysUpright) {
    Object& traveller = World::Scene().AddChild().Add<AutoRotateForward>().object();
    Object& passenger = traveller.AddChild().Add<NoRotate>().object();
    // Gives the traveller a frame at its old place, so that the jump to x = 10 counts as a
    // movement.
    RunFrames();
    traveller.At(10, 0);
    RunFrames(3);
    EXPECT_NEAR(traveller.Rotation(), 270, 0.01f);
    // The remainder folds full turns away, so 359.995 reads as -0.005 and passes as upright.
    EXPECT_NEAR(std::remainder(passenger.Rotation(), 360), 0, 0.01f);
}

}  // namespace
