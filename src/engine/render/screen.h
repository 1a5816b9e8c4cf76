#pragma once

#include "engine/core/math.h"

// The screen as the game sees it, whatever the window's size: y up, with the origin at the bottom left.
inline constexpr int kCanvasWidth = ToInt(kCanvasSize.x);
inline constexpr int kCanvasHeight = ToInt(kCanvasSize.y);
inline constexpr Vec2 kCanvasCentre = kCanvasSize / 2;
inline constexpr Rect kCanvasRect{Vec2{}, kCanvasSize};
