/*
 * Reads, measures and cuts UTF-8 with ICU. Forward steps all go through `ReadCharacter`, so
 * decoding, counting and trimming agree on where a character ends, also among malformed bytes.
 * Offsets count bytes, while the limits count UTF-16 units.
 */
#include "engine/text/unicode.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>

char32_t ReadCharacter(std::string_view text, size_t& offset) {
    UChar32 character = 0;
    // The macro reads a byte before it checks the length, so `offset` must be below the size.
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);
    return character;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t offset = 0; offset < text.size();) characters += ReadCharacter(text, offset);
    return characters;
}

std::string EncodeUtf8(char32_t character) {
    char bytes[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    return {bytes, length};
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (char32_t character : DecodeUtf8(text)) units += U16_LENGTH(character);
    return units;
}

std::string TruncateUtf16(std::string_view text, int units) {
    size_t end = 0;
    // `end` trails `next` by one character, so the one that exceeds the limit stays out. For "a😀"
    // and 2 units, the emoji needs 2 where 1 is left, and only "a" remains.
    for (size_t next = 0; next < text.size(); end = next) {
        units -= U16_LENGTH(ReadCharacter(text, next));
        if (units < 0) break;
    }
    return std::string(text.substr(0, end));
}

size_t PreviousCharacter(std::string_view text, size_t offset) {
    auto index = static_cast<int32_t>(std::min(offset, text.size()));
    if (index > 0) U8_BACK_1(reinterpret_cast<const uint8_t*>(text.data()), 0, index);
    return index;
}

size_t NextCharacter(std::string_view text, size_t offset) {
    if (offset >= text.size()) return text.size();
    ReadCharacter(text, offset);
    return offset;
}

std::string TrimWhiteSpace(std::string_view text) {
    // Starting at the end makes a text of nothing but white space come out empty.
    size_t begin = text.size();
    size_t end = text.size();
    for (size_t next = 0; next < text.size();) {
        const size_t start = next;
        if (u_isUWhiteSpace(ReadCharacter(text, next))) continue;
        begin = std::min(begin, start);
        end = next;
    }
    return std::string(text.substr(begin, end - begin));
}

bool IsRightToLeftLetter(char32_t character) {
    // Digits have direction classes of their own, so a number counts as neither kind of letter.
    const UCharDirection direction = u_charDirection(character);
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

bool IsLeftToRightLetter(char32_t character) {
    return u_charDirection(character) == U_LEFT_TO_RIGHT;
}

bool ContainsRightToLeft(std::string_view text) {
    return std::ranges::any_of(DecodeUtf8(text), IsRightToLeftLetter);
}
