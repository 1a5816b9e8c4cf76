#include "net/utf8.h"

#include <unicode/utf8.h>

namespace net {

std::u32string DecodeUtf8(std::string_view text, BrokenBytes broken) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) {
        UChar32 character = 0;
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
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}

std::size_t CharacterLength(std::string_view text) {
    if (text.empty()) return 0;
    std::size_t length = 0;
    UChar32 character = 0;
    U8_NEXT(text.data(), length, text.size(), character);
    return character < 0 ? 0 : length;
}

}  // namespace net
