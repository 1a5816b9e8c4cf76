/*
 * Names the sprite for a shape in a tone: "tile" with Tone::Gold gives "kit/tile_gold".
 */
#include "ui/kit/theme.h"

#include <fmt/core.h>

#include "engine/render/sprite.h"

Sprite kit::Surface(std::string_view shape, Tone tone) {
    // Indexed by the tone's number, so the names must keep the order of Tone.
    constexpr const char* kNames[] = {"confirm", "gold", "danger", "primary", "special", "neutral", "dark"};
    return fmt::format("kit/{}_{}", shape, kNames[static_cast<int>(tone)]);
}
