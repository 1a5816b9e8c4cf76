/*
 * Draws a blast's scorch clipped to the ground and fades it out. BuildCraterMark joins the decal
 * to the TerrainTrack that drives its alpha, and Initialize then sets size, starting alpha and
 * rotation. The decal reads TerrainManager::vertices at every draw, so it follows later changes of
 * the ground.
 */
#include "battle/field/terrain/crater_mark.h"

#include "battle/field/layers.h"
#include "battle/field/terrain/terrain_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/render/pipeline/painter.h"

namespace {

constexpr float kRadiusAtScaleOne = 100;

// A picture that shows only where there is ground behind it, so a scorch never hangs in the air.
class GroundDecal final : public Image {
public:
    using Image::Image;

    void Draw(Painter& painter) override {
        const SpriteFrame& frame = sprite.Frame();
        const Affine toWorld = object().WorldMatrix();
        const Rect reach = toWorld.Bounds(Bounds());
        auto corners = QuadCorners(Bounds(), frame.uv);
        // The corners go to world space because the height line they are cut against is in world
        // coordinates.
        for (Vertex& corner : corners) corner.position = toWorld.Point(corner.position);

        painter.UseWorldSpace();
        const HeightLine& line = TerrainManager::vertices;
        for (std::size_t i = 1; i < line.size(); ++i) {
            const Vec2 left = line[i - 1];
            const Vec2 right = line[i];
            // Stretches beside the picture add nothing, and an upright one has no width to fill.
            if (right.x <= reach.min.x || left.x >= reach.max.x || left.x == right.x) continue;
            for (Polygon half :
                 {Polygon(corners[0], corners[1], corners[2]), Polygon(corners[0], corners[2], corners[3])}) {
                half.Cut(left, {1, 0});
                half.Cut(right, {-1, 0});
                // The first two cuts keep the strip between the two points; this one keeps what
                // lies under the line. For a flat stretch from (0, 50) to (10, 50) the direction
                // is (0, -10), straight down.
                half.Cut(left, {right.y - left.y, left.x - right.x});
                painter.Convex(frame.texture, half.Corners());
            }
        }
    }
};

}  // namespace

void TerrainTrack::Initialize(float radius) {
    object().Scaled(radius / kRadiusAtScaleOne);
    // The fade starts from the picture's own alpha, so this must be read before FrameStep first
    // overwrites it.
    if (spriteRenderer) startAlpha = spriteRenderer->color.a;
    if (randomRotation) object().SetRotation(static_cast<float>(Random::Range(0, 90)));
}

void TerrainTrack::FrameStep() {
    t += Time::Delta();
    if (t >= lifetime) object().Destroy();
    if (spriteRenderer) spriteRenderer->color.a = Lerp(startAlpha, 0.f, t / lifetime);
}

void BuildCraterMark(Object& root) {
    root.name = "CraterMark";
    root.Sorted(layer::Ground, 2);
    root.Add<TerrainTrack>().spriteRenderer = root.Add<GroundDecal>("field/scorch");
}
