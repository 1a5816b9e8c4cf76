/*
 * Converts between UTF-8 and code points with ICU's macros. DecodeUtf8 goes through a whole text,
 * while CharacterLength and BrokenLength each take one half of NextPiece's answer about its start.
 */
#include "net/utf8.h"

#include <unicode/utf8.h>

#include <utility>

namespace net {

std::u32string DecodeUtf8(std::string_view text, BrokenBytes broken) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) {
        UChar32 character = 0;
        // Moves `offset` past at least one byte even where the text is broken, so the loop ends; a
        // negative character marks the broken piece.
        U8_NEXT(text.data(), offset, text.size(), character);
        if (character >= 0) {
            characters += static_cast<char32_t>(character);
        } else if (broken == BrokenBytes::Replaced) {
            characters += U'\uFFFD';
        }
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendUtf8(text, character);
    return text;
}

void AppendUtf8(std::string& text, char32_t character) {
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    // Checks neither the room nor the character: the buffer fits the longest encoding, and the
    // caller must pass a valid code point.
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}

namespace {

// The bytes of the character or the broken piece that `text` starts with, and whether it is a character.
std::pair<std::size_t, bool> NextPiece(std::string_view text) {
    // U8_NEXT reads a byte before it compares lengths, so an empty text must not reach it.
    if (text.empty()) return {0, false};
    std::size_t length = 0;
    UChar32 character = 0;
    U8_NEXT(text.data(), length, text.size(), character);
    return {length, character >= 0};
}

}  // namespace

std::size_t CharacterLength(std::string_view text) {
    const auto [length, wellFormed] = NextPiece(text);
    return wellFormed ? length : 0;
}

std::size_t BrokenLength(std::string_view text) {
    return NextPiece(text).first;
}

}  // namespace net
