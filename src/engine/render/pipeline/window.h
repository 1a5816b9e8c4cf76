#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/pipeline/repaint.h"

class Gpu;
struct DrawList;
struct SDL_Window;

// The game's window and its GL context. The canvas is scaled to fit it, with black bars where the shapes differ.
// There is at most one at a time.
class Window {
public:
    enum class Mode { OnScreen, Offscreen };

    // Throws, with a line fit for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const std::string& title, Mode mode = Mode::OnScreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // The open window, or null.
    static Window* Current();
    // The open window; when there is none, an offscreen one that stays until the process ends.
    static Window& CurrentOrOffscreen();

    // Converts a position in a mouse event (from the window's top left) to the canvas.
    Vec2 ToCanvas(Vec2 windowPoint) const;
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // Where the canvas lies in the window's pixels now, which a high-density display makes more than its points.
    Viewport CanvasPixels() const;
    // The same for the open window, or the canvas in its own units when there is none.
    static Viewport CurrentCanvasPixels();

    // Draws what the list changes and shows it. Shows nothing, and returns false, when it changes nothing.
    bool Present(const DrawList& list);
    // Shows the picture again at the next frame, changed or not, as a window that was covered or restored needs.
    void Invalidate();
    // What the window shows, or would show had it a display: the canvas at the window's size, top row first.
    Bitmap Shown();
    // Keeps the picture in a canvas even where the back buffer would hold it, so that tests see that way drawn too.
    void KeepInCanvas(bool on) { keepsInCanvas_ = on; }

    SDL_Window* Handle() const { return window_; }
    Gpu& Graphics() { return *gpu_; }

private:
    void Open(const std::string& title, Mode mode);
    void Close();
    Viewport CanvasInWindow() const;

    bool offscreen_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    float pixelsPerUnit_ = 1;                  // of the canvas, in the last frame shown
    std::optional<Viewport> shownAt_;          // none until the window needs showing again
    bool keepsBackBuffer_ = false;             // the picture stays in the back buffer, which is never swapped
    bool keepsInCanvas_ = false;               // all the same, as a test asks
    std::function<void(Viewport)> showBlock_;  // copies a block of the back buffer to the screen, where it can
    Viewport openedAt_;
    Viewport sizedAt_;  // the back buffer's size, where the window never swaps it
    std::unique_ptr<Gpu> gpu_;
};

// Shows a message in a window of its own, over the game's when that is open, until the player closes it. Without a
// display, or on one that shows nothing, it does nothing at all, so that a run without a player never waits on it.
// It is a program's last word: from then on a request to stop ends the program at once.
void ShowMessageWindow(const std::string& title, const std::string& text);
bool CanShowMessageWindow();
// The message window draws letters one at a time from left to right, in the display's own fonts: right-to-left
// writing comes out as boxes, or as letters apart and in the wrong order.
bool MessageWindowCanDraw(std::string_view text);
