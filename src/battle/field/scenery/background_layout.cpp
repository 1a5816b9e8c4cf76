/*
 * Builds the background scene of each arena and registers it under the name that
 * BackgroundSceneName gives. BuildBackground sets up the root that is later fitted to the map,
 * inside it a layer that zooms, and inside that a stage for the backdrop and whatever the arena's
 * own function adds. Those functions place things in canvas coordinates, with y upwards from the
 * bottom edge. The table kDecorations ties them to arena numbers by position, so the order of its
 * rows matters.
 */
#include "battle/field/scenery/background_layout.h"

#include "battle/field/layers.h"
#include "battle/field/scenery/background.h"
#include "battle/field/scenery/stage.h"
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "ui/kit/theme.h"

// The places here match the backdrops in assets/art/arena*/arena.py, whose y runs downwards from 768.

namespace {

// A plume whose measures follow from size: 34 gives puffs of 27 to 34 that set out at 14 to 19 and
// are pushed sideways at 3.8. With 2.2 a second living 4 to 5 seconds, about 10 are in the air at
// once.
ParticleSettings Smoke(Color tint, float size) {
    return {.sprite = "fx/smoke",
            .rate = 2.2f,
            .lifetime = {4, 5},
            .speed = {size * 0.4f, size * 0.55f},
            .size = {size * 0.8f, size},
            .rotation = {0, 360},
            .spin = {-15, 15},
            .spread = 24,
            .gravity = {size / 9, 0},
            .startColors = {tint},
            .sizeOverLife = {0.35f, 1, 1.5f},
            .alphaOverLife = {0, 0.8f, 0.6f, 0.3f, 0}};
}

void AddBirds(SceneryStage& stage, Vec2 leader, Color tint) {
    for (const Vec2 place : {Vec2{0, 0}, {-38, 18}, {-52, -14}}) {
        Object& bird = stage.Drifting("field/bird", leader + place, 26, place.x == 0 ? 1 : 0.8f);
        bird.Require<Renderer>().color = tint;
        // ScaleXY sets the scale outright, so the clip has to start from the size that the bird
        // already has, or the smaller ones would grow.
        const Vec2 up = bird.scale;
        // Each bird gets its own pace, 0.8, 0.98 and 0.66 seconds, so that they do not flap in
        // step.
        const float beat = 0.8f + place.y / 100;
        // Halfway through, the negative height turns the picture over at half its height, which
        // brings the wings down.
        bird.Add<Animator>().State(
            "Flap", Clip(beat).ScaleXY(bird, {{0, up}, {beat / 2, up * Vec2{1, -0.5f}}, {beat, up}}).Loop());
    }
}

void TrainingCamp(SceneryStage& stage) {
    stage.Clouds(palette::Cream);
    stage.Drifting("blimp", {760, 580}, 6).Add<WholePixels>();
    stage.Flag("flag", {702, 470});
    stage.Flag("flag", {120, 425}, 0.7f);
    stage.Stream({1010, 392}, Smoke(palette::White, 34));
    AddBirds(stage, {260, 540}, palette::Night);
    stage.Swaying("pine", {40, 220}, 1.25f, 2);
    stage.Swaying("pine", {1310, 220}, 1.35f, 2);
}

void GreenHills(SceneryStage& stage) {
    stage.Rays({1060, 590}, 260, 190, 3, 620, 0.5f);
    stage.Clouds(palette::White);
    SceneryStage::Spin(stage.Still("sails", {930, 470}), 11);
    SceneryStage::Bob(stage.Still("balloon", {400, 545}, 0.85f), 16, 2, 9);
    stage.Stream({354, 406}, Smoke(palette::White, 22));
    AddBirds(stage, {640, 560}, palette::Night);
    stage.Swaying("tree", {70, 230}, 1.2f, 2.5f);
    stage.Swaying("tree", {1270, 225}, 1.3f, 2.5f);
    stage.Weather({.sprite = stage.Picture("leaf"),
                   .rate = 1.6f,
                   .lifetime = 6,
                   .speed = {30, 60},
                   .size = {8, 13},
                   .spin = {-160, 160},
                   .direction = -25,
                   .spread = 30});
}

void ScorchedDunes(SceneryStage& stage) {
    stage.Rays({400, 500}, 170, 10, 4, 460, 0.55f);
    stage.Clouds(palette::Cream.WithAlpha(0.4f), 5);
    AddBirds(stage, {800, 600}, palette::Brown);
    stage.Swaying("palm", {1215, 240}, 0.85f, 3);
    stage.Swaying("palm", {1300, 225}, 1.1f, 3);
    stage.Swaying("palm", {50, 225}, 0.95f, 3);
    stage.Weather({.sprite = "fx/streak",
                   .rate = 7,
                   .lifetime = 1.8f,
                   .speed = {180, 300},
                   .size = {24, 60},
                   .direction = 2,
                   .spread = 6,
                   .startColors = {palette::Cream.WithAlpha(0.25f)},
                   .alignToVelocity = true});
}

void PalmCoast(SceneryStage& stage) {
    stage.Clouds(palette::White);
    stage.Glow({1068, 553}, 90, palette::Yellow, 2.5f);
    SceneryStage::Bob(stage.Still("ship", {480, 352}), 4, 2.5f, 4.5f);
    stage.Waves("wave", 366, 1.1f, 2.5f);
    stage.Waves("wave", 316, -1.4f, 4);
    stage.Waves("wave", 262, 1.7f, 5);
    AddBirds(stage, {700, 560}, palette::White);
    stage.Swaying("palm", {60, 165}, 1.6f, 3.5f);
    stage.Swaying("palm", {150, 165}, 1.15f, 4);
    stage.Swaying("palm", {1300, 165}, 1.45f, 3.5f);
}

void FrozenPass(SceneryStage& stage) {
    SceneryStage::Pulse(stage.Still("aurora", {420, 660}, 2), 0.35f, 7);
    SceneryStage::Pulse(stage.Still("aurora", {1000, 690}, 1.6f).Rotated(-6), 0.3f, 4.6f);
    stage.Stream({952, 420}, Smoke(palette::Mist, 30));
    SceneryStage::Bob(stage.Still("gondola", {420, 484}), 0, 5, 3.5f);
    stage.Swaying("pine", {50, 230}, 1.5f, 2);
    stage.Swaying("pine", {1310, 230}, 1.4f, 2);
    // Direction -105 is 15 degrees to the left of straight down. About 104 flakes are alive at
    // once, and each falls 140 to 320 units before it goes.
    stage.Weather({.sprite = "fx/dot",
                   .rate = 26,
                   .lifetime = 4,
                   .speed = {35, 80},
                   .size = {3, 8},
                   .direction = -105,
                   .spread = 40});
}

void StormRuins(SceneryStage& stage) {
    stage.Bolt({520, 720}, {590, 390}, 5.3f);
    stage.Bolt({1120, 730}, {1010, 565}, 8.1f);
    stage.Clouds(palette::Night.WithAlpha(0.85f), 26);
    stage.Flag("banner", {1010, 566}, 0.8f);
    stage.Swaying("tree", {60, 220}, 1.3f, 5);
    stage.Swaying("tree", {1290, 215}, 1.15f, 5);
    // Rain is made of many short lives: 130 a second at 0.45 seconds keeps about 58 streaks going,
    // each crossing some 250 to 325 units.
    stage.Weather({.sprite = "fx/streak",
                   .rate = 130,
                   .lifetime = 0.45f,
                   .speed = {560, 720},
                   .size = {20, 36},
                   .direction = -72,
                   .spread = 3,
                   .startColors = {palette::Mist.WithAlpha(0.35f)},
                   .alignToVelocity = true});
}

void VolcanoValley(SceneryStage& stage) {
    // Smoke, glow and sparks share this point, so that they move together if the crater in the
    // backdrop does.
    constexpr Vec2 kCrater{850, 572};
    stage.Clouds(palette::Ink.WithAlpha(0.4f), 12);
    stage.Stream(kCrater, Smoke(palette::Ink.WithAlpha(0.7f), 110));
    stage.Glow(kCrater, 300, palette::Coral, 3);
    // Sparks trickle at 4 a second, and 16 more burst out at second 1. Gravity brings them back:
    // one thrown straight up at 170 turns after 1.1 seconds, some 96 units up.
    stage.Stream(kCrater, {.sprite = "fx/dot",
                           .rate = 4,
                           .bursts = {{1, 16}},
                           .duration = 4,
                           .lifetime = {1.2f, 2},
                           .speed = {70, 170},
                           .size = {4, 10},
                           .spread = 70,
                           .gravity = {0, -150},
                           .startColors = {palette::Yellow, palette::Orange}});
    stage.Waves("lava", 292, 0.7f, 3);
    stage.Waves("lava", 240, -0.9f, 4);
    stage.Weather({.sprite = "fx/dot",
                   .blend = Blend::Additive,
                   .rate = 12,
                   .lifetime = 3.5f,
                   .speed = {20, 60},
                   .size = {3, 7},
                   .direction = 70,
                   .spread = 60,
                   .startColors = {palette::Orange, palette::Coral}});
}

void MoonBase(SceneryStage& stage) {
    // Stars twinkle by growing from nothing and shrinking again. The box, 1360 by 230 around the
    // point, spans the whole scene at heights 525 to 755.
    stage.Stream({680, 640}, {.sprite = "fx/spark",
                              .rate = 4,
                              .lifetime = 1.6f,
                              .size = {8, 18},
                              .shape = EmitterShape::Box,
                              .extent = {1360, 230},
                              .sizeOverLife = {0, 1, 0}});
    stage.Stream({500, 740}, {.sprite = "fx/streak",
                              .rate = 0.3f,
                              .lifetime = 0.8f,
                              .speed = 420,
                              .size = 90,
                              .shape = EmitterShape::Box,
                              .extent = {900, 40},
                              .direction = -25,
                              .spread = 14,
                              .alignToVelocity = true});
    SceneryStage::Spin(stage.Drifting("satellite", {600, 600}, 10), 50);
    stage.Rays({905, 335}, 130, 50, 2, 400, 0.7f);
    SceneryStage::Bob(stage.Still("dish", {150, 410}), 0, 22, 9);
    stage.Glow({1072, 548}, 50, palette::Coral, 1.4f);
    stage.Glow({500, 452}, 40, palette::Sky, 2.1f);
}

// What moves in each arena, from the training camp on. An arena has a battlefield once it has a row here.
constexpr void (*kDecorations[])(SceneryStage&) = {TrainingCamp, GreenHills, ScorchedDunes, PalmCoast,
                                                   FrozenPass,   StormRuins, VolcanoValley, MoonBase};

}  // namespace

// The arena must be a row of kDecorations, 0 to 7, which the loop in RegisterBackgroundScenes sees
// to.
void BuildBackground(Object& root, int arena) {
    Object& back = root.AddChild("BattleBack").At(kCanvasCentre.x, 0).Sorted(layer::BackGround);
    back.Add<battleBackground>();
    // The zoom needs an object of its own, because FitTo sets the scale of the root and the clip
    // would overwrite it. It runs from 1.12 down to 1 and no further, so it does not uncover the
    // edges of the picture.
    Object& depth = back.AddChild("depth");
    back.Add<Animator>().State("Idle").State("BattleBackStart",
                                             Clip(5).Scale(depth, {{0, 1.12f}, {5, 1, Ease::InOutSine}}));

    // Shifted back by half the canvas, so that places count from the left edge while the zoom
    // stays centred on the middle.
    SceneryStage stage(depth.AddChild("scenery").At(-kCanvasCentre.x, 0), arena);
    stage.Still("backdrop", {});
    kDecorations[arena](stage);
}

void RegisterBackgroundScenes() {
    // One scene for each row, so a new arena gets its scene from a row at the end. This has to run
    // before ShownArena asks whether a scene exists, or that falls back to arena 1.
    for (int arena = kTutorialArena; arena < Count(kDecorations); ++arena) {
        // The number is captured by value, since the loop variable is gone by the time a scene is
        // built.
        Scenes::Register(BackgroundSceneName(arena), [arena](Object& root) { BuildBackground(root, arena); });
    }
}
