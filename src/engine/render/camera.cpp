#include "engine/render/camera.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace {

// Never destroyed: cameras may still be leaving it while the process ends.
std::vector<Camera*>& EnabledCameras() {
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}

}  // namespace

Camera* Camera::Main() {
    const auto found = std::find_if(All().rbegin(), All().rend(), [](const Camera* camera) { return !camera->target; });
    return found != All().rend() ? *found : nullptr;
}

const std::vector<Camera*>& Camera::All() {
    return EnabledCameras();
}

void Camera::Enabled() {
    EnabledCameras().push_back(this);
}

void Camera::Disabled() {
    std::erase(EnabledCameras(), this);
}

Affine Camera::WorldToScreenMatrix() const {
    const float zoom = kCanvasCentre.y / halfHeight;
    return Affine::From(kCanvasCentre, -object().Rotation(), {zoom, zoom}) *
           Affine::From(-object().Position(), 0, {1, 1});
}

Vec2 WorldToScreen(Vec2 point) {
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreenMatrix().Point(point) : point;
}

Vec2 ScreenToWorld(Vec2 point) {
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreenMatrix().Inverse().Point(point) : point;
}
