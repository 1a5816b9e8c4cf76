#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// What tags say about a stretch of text.
struct TextEmphasis {
    bool bold = false;
    std::optional<uint32_t> rgba;

    bool operator==(const TextEmphasis&) const = default;
};

struct StyledCharacter {
    char32_t code = 0;
    size_t offset = 0;  // in the bytes of the source text
    TextEmphasis emphasis;
};

// Decodes a text, turning every kind of line ending into a line feed. With `tags`, <b>...</b> and
// <color=#rrggbb>...</color> (or #rrggbbaa) are taken out and applied; any other bracket is ordinary text.
std::vector<StyledCharacter> ReadMarkup(std::string_view text, bool tags);
