/*
 * Keeps the list of switched-on cameras and converts points between world and screen through the
 * main one.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/render/pipeline/frame.h"
#include "engine/scene/object.h"
#include "engine/scene/switched_on.h"

Camera* Camera::Main() {
    // Searched from the back, so of several cameras without a target the last in the list wins.
    const auto found = std::find_if(All().rbegin(), All().rend(), [](const Camera* camera) { return !camera->target; });
    return found != All().rend() ? *found : nullptr;
}

const std::vector<Camera*>& Camera::All() {
    return SwitchedOn<Camera>::All();
}

void Camera::Enabled() {
    SwitchedOn<Camera>::Join(*this);
}

void Camera::Disabled() {
    SwitchedOn<Camera>::Leave(*this);
}

void Camera::HideWorld() {
    topLayer = std::numeric_limits<int>::min();
    ReleaseUnshownTextures();
}

Affine Camera::WorldToScreenMatrix() const {
    // `halfHeight` world units reach from the canvas centre to its edge: a centre at 360 and a
    // half height of 180 give zoom 2.
    const float zoom = kCanvasCentre.y / halfHeight;
    // The right factor acts first: the camera's place moves to the origin, and only then is the
    // world turned against the camera, scaled and centred.
    return Affine::From(kCanvasCentre, -object().Rotation(), {zoom, zoom}) *
           Affine::From(-object().Position(), 0, {1, 1});
}

Vec2 WorldToScreen(Vec2 point) {
    const Camera* camera = Camera::Main();
    // Without a main camera the point comes back unchanged.
    return camera ? camera->WorldToScreenMatrix().Point(point) : point;
}

Vec2 ScreenToWorld(Vec2 point) {
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreenMatrix().Inverse().Point(point) : point;
}
