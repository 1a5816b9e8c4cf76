#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/texture.h"

struct FrameStats {
    int drawCalls = 0;   // that the whole picture takes; a frame paints only the blocks that changed
    bool shown = false;  // nothing is painted or shown when nothing changed
    std::size_t textureBytes = 0;
};

class Renderer;

// The points of a list that one renderer painted, from `first` up to but not including `end`.
struct PaintedRange {
    const Renderer* renderer;
    std::size_t first, end;
};

// The scene as it stands, as triangles. Needs no GL. With `painted`, also who painted which points of it, in order: a
// developer's look at what each renderer costs.
std::shared_ptr<const DrawList> BuildDrawList(std::vector<PaintedRange>* painted = nullptr);
// A renderer wholly outside its masks is skipped, unless this is switched off to see that skipping changes nothing.
void SetCulling(bool on);

// Before the next frame, lets go of every texture that it does not show, as when a scene changes. A texture shown
// again later is loaded again.
void ReleaseUnshownTextures();

// Draws the scene and shows it in the window; with none open, in an offscreen one.
FrameStats DrawFrame();
// Draws as the game's window does. The world steps at its target rate, on which easing and physics count, but a
// picture needs only to move smoothly: a scene that steps at up to 40 a second, as a battle does, draws every frame,
// and a faster one only as many as keep 30 a second. Nothing when this frame is not drawn.
std::optional<FrameStats> DrawFrameWhenDue();
bool FrameIsDue();

// The scene as it stands, at the canvas's size: `CaptureScreen().SavePng(file)` takes a screenshot.
Bitmap CaptureScreen();
// The same as a texture. It is rendered when it is first shown, so a run that never draws still needs no GL.
TexturePtr CaptureScreenTexture();
