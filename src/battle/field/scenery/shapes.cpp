/*
 * Draws the aiming shapes and a lagging gauge. The circle and the wedge write triangles into their
 * object's mesh and are tinted apart from that, once a frame, while the ghost of an aim hands its
 * angle and power on to an AimAssist. The gauge builds no mesh and only sets how much of its image
 * is filled.
 */
#include "battle/field/scenery/shapes.h"

#include "battle/field/controls/aim_assist.h"
#include "core/state/shared_info.h"
#include "engine/core/log.h"
#include "engine/core/smooth_damp.h"
#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"

namespace {

// Empties the mesh before the caller has checked its own numbers, so a refused rebuild leaves
// nothing drawn.
Mesh* EmptiedMeshOf(const Object& object) {
    auto* renderer = object.Get<MeshRenderer>();
    if (renderer) return &(renderer->mesh = {});
    Log::Error("MeshFilter not found!");
    return nullptr;
}

void Tint(const Object& object, Color color) {
    if (auto* renderer = object.Get<Renderer>()) renderer->color = color;
}

}  // namespace

void MeshCircle::Rebuild() {
    Mesh* mesh = EmptiedMeshOf(object());
    if (!mesh) return;
    if (segments < 3) return Log::Error("Num of segments lower to 3 DENIED!");
    mesh->vertices.emplace_back();
    for (int i = 1; i <= segments; ++i) {
        mesh->vertices.push_back(Vec2::FromDegrees(360.f * static_cast<float>(i) / static_cast<float>(segments)) *
                                 radius);
        // Vertex 0 is the centre and the rim starts at 1. The remainder closes the circle: with 20
        // segments the last triangle is 20, 0, 1.
        mesh->triangles.insert(mesh->triangles.end(), {i, 0, i % segments + 1});
    }
}

void MeshCircle::FrameStep() {
    Rebuild();
    Tint(object(), {1, 1, 1, alpha});
}

float MeshHadaf::ShareOfFullPower() const {
    return Ratio(power_, static_cast<float>(SharedInfo::settings.MaxTankPower));
}

void MeshHadaf::SetPower(float power) {
    power_ = power;
    Rebuild();
}

void MeshHadaf::Rebuild() {
    constexpr float kHalfAngle = 7;
    Mesh* mesh = EmptiedMeshOf(object());
    if (!mesh) return;
    const float length = radius * ShareOfFullPower();
    mesh->vertices = {{}, {}, Vec2::FromDegrees(-kHalfAngle) * length, Vec2::FromDegrees(kHalfAngle) * length};
    // Vertices 0 and 1 both lie at the tip, so only the middle triangle has an area.
    mesh->triangles = {1, 0, 2, 2, 0, 3, 3, 0, 1};
}

void MeshHadaf::FrameStep() {
    const float pale = 1 - ShareOfFullPower();
    Tint(object(), {1, pale, pale, alpha});
}

void HadafOutline::Set(Vec2 pos, float angle, float power) {
    object().SetPosition(pos);
    _power = power;
    cAngle = angle;
    aimAssist->Initial({0, 1, 0, 1});
    aimAssist->SetAimInfo(angle, power);
    aimAssist->Show();
}

void HadafOutline::FrameStep() {
    Tint(object(), {0.5f, 1, 0.5f, alpha});
}

void WaveController::PhysicsStep() {
    constexpr float kLagSeconds = 1;
    constexpr float kRestingSpeed = 0.5f;
    value = std::max(std::min(value, max), 0.f);
    if (displayedValue == value) return;
    displayedValue = SmoothDamp(displayedValue, value, vel, kLagSeconds);
    // Smoothing only creeps towards its goal, so a slow gauge is snapped onto it and the early
    // return can take over. A change too small to reach this speed in its first step jumps at
    // once.
    if (std::abs(vel) < kRestingSpeed) {
        displayedValue = value;
        vel = 0;
    }
    object().Require<Image>().fillAmount = Ratio(displayedValue, max);
}
