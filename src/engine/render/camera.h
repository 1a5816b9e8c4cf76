#pragma once

#include <limits>
#include <vector>

#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

// What the finished picture passes through on its way to the window.
enum class PictureFilter { None, Crt };

// A view of the world, centred on its object and turning with it. Without a camera the world is seen just as the canvas
// is, from (0, 0) to (1360, 768).
class Camera : public Component {
public:
    // The camera that the screen shows: the last enabled one without a target, or null.
    static Camera* Main();
    // Every enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& All();

    void Enabled() override;
    void Disabled() override;

    Affine WorldToScreenMatrix() const;
    // Spares the work of drawing a world that a canvas covers whole, and the memory of the pictures that only the
    // world showed.
    void HideWorld();

    float halfHeight = kCanvasCentre.y;
    Color background{0, 0, 0, 1};
    PictureFilter filter = PictureFilter::None;
    // With a `Texture::RenderTarget` here, the camera draws the world (no canvases) into it and not on the screen.
    TexturePtr target;
    // Of the world it leaves out the sorting layers above this one.
    int topLayer = std::numeric_limits<int>::max();
};

// Both go through the main camera, if there is one.
Vec2 WorldToScreen(Vec2 point);
Vec2 ScreenToWorld(Vec2 point);
