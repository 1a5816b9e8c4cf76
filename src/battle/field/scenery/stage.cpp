/*
 * Builds an arena's moving scenery as children of one root object. Most methods place a picture
 * through Still or AddGrid and then attach what moves it: a drifting or sweeping component, a
 * waving grid or a looping clip. Nothing here runs per frame; the methods only set fields, which
 * the attached components read later. Particle effects take the caller's settings and override
 * those the effect depends on.
 */
#include "battle/field/scenery/stage.h"

#include "battle/field/layers.h"
#include "battle/field/scenery/background.h"
#include "battle/field/scenery/sky.h"
#include "battle/field/scenery/waving_meshes.h"
#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/particles/particle_system.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "ui/kit/theme.h"

namespace {

// The grid takes the sprite's own size, and callers may still change its fields afterwards. Sizes
// must be final before the mesh is built, because later only a changed segment count makes the
// grid build it anew.
template <class Grid>
Grid& AddGrid(Object& object, const Sprite& sprite, int columns, int rows) {
    object.Add<MeshRenderer>().sprite = sprite;
    auto& grid = object.Add<Grid>();
    grid.width = sprite.Size().x;
    grid.height = sprite.Size().y;
    grid.widthSegments = columns;
    grid.heightSegments = rows;
    return grid;
}

// The clip should end on the values it began with, or the object jumps at each turn of the loop.
void Repeat(Object& object, Clip clip) {
    object.Add<Animator>().State("Loop", clip.Loop());
}

}  // namespace

Sprite SceneryStage::Picture(const std::string& name) const {
    // A name such as field/ray is used as it stands; one without a slash is looked up for this
    // arena.
    return Contains(name, "/") ? name : ArenaSprite(arena_, name);
}

Object& SceneryStage::Still(const std::string& picture, Vec2 at, float scale) {
    Object& object = root_.AddChild(picture).At(at).Scaled(scale);
    object.Add<Image>(Picture(picture));
    return object;
}

Object& SceneryStage::Drifting(const std::string& picture, Vec2 at, float speed, float scale) {
    Object& object = Still(picture, at, scale);
    object.Add<ClaudController>().speed = speed;
    return object;
}

void SceneryStage::Clouds(Color tint, float speed) {
    constexpr struct {
        const char* picture;
        Vec2 at;
        float scale;
    } kClouds[] = {{"field/cloud_flat", {520, 610}, 0.6f},
                   {"field/cloud_flat", {-160, 590}, 0.75f},
                   {"field/cloud_tall", {880, 676}, 0.7f},
                   {"field/cloud_tall", {170, 630}, 1},
                   {"field/cloud_flat", {1260, 622}, 0.9f}};
    for (const auto& [picture, at, scale] : kClouds) {
        // Smaller clouds drift more slowly and so seem further off: at speed 8, a scale of 0.6
        // gives 4.8.
        Object& cloud = Drifting(picture, at, speed * scale, scale);
        cloud.Require<Image>().color = tint;
        // Slower than a pixel a frame: it is painted again only once it has moved by one.
        cloud.Add<WholePixels>();
    }
}

void SceneryStage::Swaying(const std::string& picture, Vec2 foot, float scale, float wind) {
    // One column is enough, since a plant bends only along its height; the four rows give the
    // curve.
    AddGrid<TuskoFoliage>(root_.AddChild(picture).At(foot).Scaled(scale), Picture(picture), 1, 4).wind = wind;
}

// The turn by -90 degrees lays the grid's upward axis to the right. Its bottom row, which the wave
// leaves still, therefore becomes the hoist at the given point.
void SceneryStage::Flag(const std::string& picture, Vec2 hoist, float scale) {
    auto& flag =
        AddGrid<TuskoFoliage>(root_.AddChild(picture).At(hoist).Scaled(scale).Rotated(-90), Picture(picture), 2, 6);
    flag.bendType = TuskoFoliageBendType::Flag;
    flag.wind = 4;
    flag.flagMulx = 3;
    // Being negative, this sends the wave from the hoist towards the free end, because a higher
    // row reaches the same phase later.
    flag.flagMulY = -6;
}

void SceneryStage::Waves(const std::string& picture, float crest, float speed, float power) {
    const Sprite sprite = Picture(picture);
    Object& band = root_.AddChild(picture).At(kCanvasCentre.x, crest);
    // Flipped, because the grid moves its bottom row most and that row has to be the crest on top.
    band.scale.y = -1;
    auto& water = AddGrid<Background6WaterWave>(band, sprite, 28, 1);
    // Reaches 20 beyond the canvas on either side.
    water.width = kCanvasSize.x + 40;
    water.waveSpeed = speed;
    water.wavePower = power;
    auto& renderer = band.Require<MeshRenderer>();
    // The negative height turns the picture upright again inside the flipped band: v runs from
    // 0.98 at the crest to 0.02 at the foot.
    renderer.uvScale = {water.width / sprite.Size().x, -0.96f};  // short of the edges, where the picture wraps round
    // Shifting by the crest lets bands at different heights start at different places in the
    // picture.
    renderer.uvOffset = {crest / 7, 0.98f};
}

void SceneryStage::Rays(Vec2 source, float fromDegrees, float toDegrees, int count, float length, float brightness) {
    constexpr float kSweepSeconds = 14;
    for (int i = 0; i < count; ++i) {
        Object& object = Still("field/ray", source, length / Picture("field/ray").Size().x);
        // Each ray starts in the middle of its own share of the sweep: four rays from 60 to 20
        // degrees start at 55, 45, 35 and 25. RayController picks this rotation up at Launch.
        object.Rotated(Lerp(fromDegrees, toDegrees, (static_cast<float>(i) + 0.5f) / static_cast<float>(count)));
        auto& ray = object.Add<RayController>();
        ray.BeginDeg = fromDegrees;
        ray.EndDeg = toDegrees;
        ray.speed = (fromDegrees - toDegrees) / kSweepSeconds;
        ray.p = brightness;
    }
}

void SceneryStage::Bolt(Vec2 from, Vec2 to, float period) {
    Object& strike = root_.AddChild("strike");
    auto& glare = strike.AddChild("glare").At(from).Sized(620, 420).Add<Image>("fx/glow");
    glare.color = palette::Mist;
    auto& bolt = strike.AddChild("bolt").Add<Lightning>();
    bolt.Object1 = strike.AddChild("cloud").At(from);
    bolt.Object2 = strike.AddChild("ground").At(to);
    bolt.range = 1.3f;
    // The line and both end objects must be set before Launch, which draws the first bolt with
    // them.
    bolt.lr = bolt.object().Add<LineRenderer>();
    // Dark for the first second, then two flashes, at 1.03 and 1.22 seconds, and out by 1.8, so
    // the period has to be longer than that. The bolt keeps changing its path while it is hidden.
    Repeat(strike, Clip(period).Alpha(strike, {{0, 0}, {1, 0}, {1.03f, 1}, {1.15f, 0.3f}, {1.22f, 1}, {1.8f, 0}}));
}

void SceneryStage::Glow(Vec2 at, float size, Color tint, float period) {
    Object& glow = Still("fx/glow", at).Sized(size, size);
    glow.Require<Image>().color = tint;
    // Additive, so the glow can only brighten what lies behind it.
    glow.Require<Image>().blend = Blend::Additive;
    Pulse(glow, 0.2f, period);
}

void SceneryStage::Stream(Vec2 at, ParticleSettings settings) {
    settings.loop = true;
    root_.AddChild("stream").At(at).Add<ParticleSystem>(std::move(settings));
}

void SceneryStage::Weather(ParticleSettings settings) {
    settings.loop = true;
    settings.shape = EmitterShape::Box;
    // Centred on a height of 500, the box spans 180 to 820 and passes the canvas by 100 on either
    // side.
    settings.extent = {kCanvasSize.x + 200, 640};
    // Particles can appear anywhere in the box, so they fade in and out instead of popping.
    settings.alphaOverLife = {0, 1, 1, 1, 0};
    root_.AddChild("weather").At(kCanvasCentre.x, 500).Sorted(layer::Weather).Add<ParticleSystem>(std::move(settings));
}

void SceneryStage::Spin(Object& object, float secondsPerTurn) {
    // A full turn ends where it began, so the loop shows no seam.
    Repeat(object, Clip(secondsPerTurn).Rotation(object, {{0, 0}, {secondsPerTurn, -360}}));
}

// Both tracks share one period, so the object is tilted furthest one way at the bottom and
// furthest the other way at the top.
void SceneryStage::Bob(Object& object, float height, float degrees, float period) {
    Repeat(object, Clip(period)
                       .Offset(object, ThereAndBack(Vec2{}, Vec2{0, height}, period))
                       .Rotation(object, ThereAndBack(-degrees, degrees, period)));
}

void SceneryStage::Pulse(Object& object, float dimmest, float period) {
    Repeat(object, Clip(period).Alpha(object, ThereAndBack(1.f, dimmest, period)));
}
