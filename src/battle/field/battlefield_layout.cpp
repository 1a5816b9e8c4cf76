/*
 * Assembles the fixed parts of the battle scene in code and returns references to those that are
 * needed later. Each Add function creates a child of the root, attaches its components and wires
 * them to one another. The sizes here are starting values: LoadBattlefield later passes the real
 * map width to the camera and the flash, and both walls to the map loader.
 */
#include "battle/field/battle_camera.h"
#include "battle/field/battlefield.h"
#include "battle/field/controls/wall_collision_checker.h"
#include "battle/field/layers.h"
#include "battle/field/terrain/ground.h"
#include "battle/field/terrain/surface.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "ui/kit/theme.h"
#include "ui/rewards/icon_flight.h"

namespace {

Object& AddCamera(Object& root) {
    Object& camera = root.AddChild("Main Camera").At(kCanvasCentre);
    camera.Add<Camera>().background = palette::Ink;
    camera.Add<CameraEffects>();
    camera.Add<PerfectPixelCamera>();
    return camera;
}

CameraShock& AddFlash(Object& root) {
    // A little larger than the view, which shakes while it flashes.
    constexpr float kOverscan = 1.04f;
    auto& shock = root.AddChild("CameraShock").Sorted(layer::Flash).Add<CameraShock>();
    const auto addSheet = [&shock](const char* sprite) -> Image& {
        // With the default spriteSize of 5 by 40, a sheet comes out 5.2 by 41.6.
        auto& sheet = shock.object().AddChild("sheet").Sized(shock.spriteSize * kOverscan).Add<Image>(sprite);
        sheet.color = palette::Clear;
        // Clear and disabled from the start, so no sheet covers the field before its first flash.
        sheet.SetEnabled(false);
        return sheet;
    };
    shock.channel1.sprite = addSheet("field/flash_rim");
    shock.channel2.sprite = addSheet("field/flash_full");
    return shock;
}

// The sizes match the "outline" and "grass" pictures that every arena has.
PolygonTester& AddTerrain(Object& root) {
    Object& ground = root.AddChild("Terrain").Sorted(layer::Ground);
    ground.tag = "Terrain";
    ground.layer = TerrainLayer;
    auto& terrain = ground.Add<PolygonTester>();
    terrain.pc = ground.Add<HeightLineCollider>();
    terrain.meshRenderer = ground.Add<MeshRenderer>();

    // Within the ground layer the outline has order 1, the grass 3 and the walls 4, so changing
    // one number changes what overlaps what.
    auto& outline = ground.AddChild("Outline").Sorted(layer::Ground, 1).Add<TerrainLineRenderer>();
    outline.lr = outline.object().Add<LineRenderer>();
    outline.height = 24;
    terrain.terrainLine = outline;

    auto& grass = ground.AddChild("Grass").Sorted(layer::Ground, 3).Add<TerrainLine>();
    grass.meshRenderer = grass.object().Add<MeshRenderer>();
    grass.h = 44;
    grass.offset = -27;
    grass.windPower = 1.2f;
    grass.windSpeed = 2;
    terrain.terrainLine2 = grass;
    return terrain;
}

// A sprung bumper that stands on the edge of the ground. `inward` is 1 on the left and -1 on the right.
Object& AddWall(Object& root, float x, float inward) {
    Object& wall = root.AddChild("Wall").At(x, 0).Sorted(layer::Ground, 4);
    wall.layer = WallLayer;
    auto& collider = wall.Add<BoxCollider>(Vec2{60, 300});
    // Multiplying by `inward` mirrors the box: it shifts 18 to the left on the left wall and 18 to
    // the right on the right one.
    collider.offset = {-18 * inward, -30};
    collider.bounciness = 0.6f;

    Object& post = wall.AddChild("post");
    post.Add<Image>("field/wall").flipX = inward < 0;
    auto& checker = wall.Add<WallCollisionChecker>();
    checker.audio = wall.Add<AudioSource>();
    checker.audio->clip = "wallHit";
    checker.anim = wall.Add<Animator>();
    // A hit squeezes the post to half its width within 0.06 s and lets it spring back by 0.5 s.
    // Only the post is scaled; the collider sits on the wall and keeps its size.
    checker.anim->State("Idle").State(
        "WallColl", Clip(0.5f).ScaleXY(post, {{0, {1, 1}}, {0.06f, {0.5f, 1.06f}}, {0.5f, {1, 1}, Ease::OutElastic}}));
    return wall;
}

}  // namespace

Battlefield BuildBattlefield(Object& root) {
    ApplyCollisionRules();
    AddIconFlights(root);
    return {.camera = AddCamera(root),
            .cameraShock = AddFlash(root),
            .terrain = AddTerrain(root),
            .wall1 = AddWall(root, 0, 1),
            .wall2 = AddWall(root, kCanvasSize.x, -1)};
}
