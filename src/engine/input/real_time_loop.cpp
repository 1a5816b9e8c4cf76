/*
 * Drives the world in real time from SDL. Each turn of the loop passes the waiting window events
 * to Input, World or the window, steps the world by the time measured, draws unless minimised, and
 * sleeps until the next frame is due. Events go first, so they are already queued when the world
 * steps.
 */
#include "engine/input/real_time_loop.h"

#include <SDL.h>

#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/pipeline/frame.h"
#include "engine/render/pipeline/window.h"
#include "engine/scene/world.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// After a stall the game goes on from where it was rather than leaping ahead.
constexpr double kLongestFrame = 1.0 / 3;

std::optional<Key> KeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        // SDL's codes below delete are the characters themselves, as in Key.
        default: return code < SDLK_DELETE ? std::optional(Key{code}) : std::nullopt;
    }
}

void Paste() {
    char* text = SDL_GetClipboardText();
    Input::Feed(Input::TextTyped{text});
    // SDL gives the caller a copy to free; TextTyped has its own string by now.
    SDL_free(text);
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // The scancode means the key's place on the keyboard, whatever the layout. Returning here
    // keeps the press from also being fed as a letter.
    if (down && event.keysym.scancode == SDL_SCANCODE_V && (event.keysym.mod & KMOD_CTRL)) return Paste();
    const auto key = KeyFor(event.keysym.sym);
    // A held key counts once, except Backspace, whose repeats go on deleting.
    if (key && (!event.repeat || key == Key::Backspace)) Input::Feed(Input::KeyPressed{*key, down});
}

void FeedPosition(const Window& window, int x, int y) {
    Input::Feed(Input::PointerMoved{window.ToCanvas({static_cast<float>(x), static_cast<float>(y)})});
}

void FeedButton(const Window& window, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    // The position goes first because a press ends Input's frame; fed after it, the position would
    // arrive a frame late.
    FeedPosition(window, event.x, event.y);
    Input::Feed(Input::PointerPressed{event.state == SDL_PRESSED});
}

bool IsMinimised(const Window& window) {
    return (SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_MINIMIZED) != 0;
}

void SetMinimised(bool minimised) {
    static bool wasMinimised = false;
    // Calls World only when the state flips, so other window events leave its pause alone.
    if (std::exchange(wasMinimised, minimised) != minimised) World::SetPaused(minimised);
}

// What the window showed may be gone once it is uncovered, restored or resized.
void WindowChanged(Window& window, const SDL_WindowEvent& event) {
    SetMinimised(IsMinimised(window));
    if (event.event != SDL_WINDOWEVENT_MINIMIZED && event.event != SDL_WINDOWEVENT_HIDDEN) window.Invalidate();
}

void Handle(Window& window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return World::RequestQuit();
        case SDL_MOUSEMOTION: return FeedPosition(window, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedButton(window, event.button);
        case SDL_MOUSEWHEEL: return Input::Feed(Input::WheelTurned{event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        case SDL_TEXTINPUT: return Input::Feed(Input::TextTyped{event.text.text});
        case SDL_WINDOWEVENT: return WindowChanged(window, event.window);
        default: return;
    }
}

}  // namespace

void RunInWindow(Window& window, const std::filesystem::path& firstPicture) {
    bool pictureTaken = firstPicture.empty();
    // SDL_TEXTINPUT events depend on this.
    SDL_StartTextInput();
    // Starting a millisecond back gives the first step a length above 0.
    auto previous = SteadyClock::now() - std::chrono::milliseconds(1);
    auto due = previous;
    while (!World::IsQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(window, event);

        const auto now = SteadyClock::now();
        // A stall of 5 seconds moves the world by a third of a second.
        World::Step(std::min(std::chrono::duration<double>(now - std::exchange(previous, now)).count(), kLongestFrame));
        const auto drawn = IsMinimised(window) ? std::nullopt : DrawFrameWhenDue();
        // The flag is set only once a frame has been shown, because the tests before it cut the
        // expression short.
        if (drawn && drawn->shown && !std::exchange(pictureTaken, true)) CaptureScreen().SavePng(firstPicture);

        // Counting from the last due time, not from now, evens out late wake-ups. After a frame
        // that overran, `now` wins, so the loop does not rush to catch up.
        due = std::max(due + std::chrono::microseconds(1'000'000 / Time::TargetFrameRate()), now);
        std::this_thread::sleep_until(due);
    }
}
