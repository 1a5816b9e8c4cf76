#pragma once

#include <memory>

#include "engine/render/texture.h"

struct FrameStats {
    int drawCalls = 0;
    std::size_t textureBytes = 0;
};

// The scene as it stands, as triangles. Needs no GL.
std::shared_ptr<const DrawList> BuildDrawList();

// Draws the scene and shows it in the window; with none open, in an offscreen one.
FrameStats DrawFrame();

// The scene as it stands, at the canvas's size: `CaptureScreen().SavePng(file)` takes a screenshot.
Bitmap CaptureScreen();
// The same as a texture. It is rendered when it is first shown, so a run that never draws still needs no GL.
TexturePtr CaptureScreenTexture();
