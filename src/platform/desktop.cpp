/*
 * Hands links to the browser and texts to the clipboard through SDL, once HasDesktopWindow agrees.
 * A refused address leaves no record, while an accepted one is recorded before it is opened, even
 * if opening then fails.
 */
#include "platform/desktop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace platform {
namespace {

constexpr std::array<std::string_view, 5> kOpenablePrefixes{"http://", "https://", "market://", "bazaar://",
                                                            "myket://"};

bool IsOpenable(const std::string& address) {
    // Unsigned, because bytes of UTF-8 above 127 could otherwise be negative and count as control
    // characters.
    const bool hasControlCharacter = std::ranges::any_of(address, [](unsigned char byte) { return byte < ' '; });
    return !hasControlCharacter && std::ranges::any_of(kOpenablePrefixes, [&](std::string_view prefix) {
        return address.size() > prefix.size() && SDL_strncasecmp(address.c_str(), prefix.data(), prefix.size()) == 0;
    });
}

}  // namespace

bool HasDesktopWindow() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || driver == std::string_view("offscreen") || driver == std::string_view("dummy")) return false;
    // Finds only the window whose GL context is current on the calling thread.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    return window && !(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN);
}

bool Links::Open(const std::string& address) {
    if (!IsOpenable(address)) return false;
    opened_.push_back(address);
    // Without a window this is true although no browser was asked.
    return !HasDesktopWindow() || SDL_OpenURL(address.c_str()) == 0;
}

void Share::Send(SharedItem item) {
    // Comes before the move, which would take the text away.
    CopyToClipboard(item.text);
    sent_.push_back(std::move(item));
}

void Share::CopyToClipboard(const std::string& text) {
    if (HasDesktopWindow()) SDL_SetClipboardText(text.c_str());
}

}  // namespace platform
