#pragma once

#include <memory>
#include <vector>

#include "engine/render/screen.h"
#include "engine/scene/object.h"

class Camera;
class Mask;
class Renderer;

// A mask that a rectangle on the screen cannot stand in for, because it has a shape or is turned.
struct ShapedMask {
    const Mask* mask;
    Affine toScreen;
    std::shared_ptr<const ShapedMask> outer;
};

// A renderer with all that it inherits from the objects above it. It is good until the scene next changes.
struct DrawItem {
    Renderer* renderer = nullptr;
    Affine toWorld;
    Affine toScreen;
    Sorting sorting{};
    float alpha = 1;
    Rect clip = kCanvasRect;  // on the screen
    std::shared_ptr<const ShapedMask> shapedMask;
    bool screenSpace = false;
    bool onWholePixels = false;  // beneath a `WholePixels`, whose drawn place all below follow exactly
    bool blocksTaps = true;
    bool interactable = true;

    // Whether a point on the screen lies in the renderer's bounds and inside the rectangles of its masks.
    bool Covers(Vec2 screenPoint) const;
};

// An object's world matrix as it is drawn through `view`: beneath a `WholePixels`, moved with that one onto whole
// pixels, for what is drawn around it in world space to keep to it.
Affine WorldMatrixAsDrawn(const Object& object, const Affine& view);

// Every enabled renderer of an active object, transparent ones too, from back to front: tree order, stably sorted by
// the inherited sorting. Needs no GL.
std::vector<DrawItem> DrawOrder();
// The same as seen by another camera than the main one, or by none.
std::vector<DrawItem> DrawOrder(const Camera* camera);
