#pragma once

#include <string>
#include <string_view>

namespace net {

// What becomes of bytes that are not UTF-8: left out, or read as U+FFFD.
enum class BrokenBytes { Dropped, Replaced };

// The characters of a UTF-8 text.
std::u32string DecodeUtf8(std::string_view text, BrokenBytes broken);

std::string EncodeUtf8(std::u32string_view characters);
void AppendUtf8(std::string& text, char32_t character);

// How many bytes the character that `text` starts with takes, or 0 when they are not well-formed UTF-8.
std::size_t CharacterLength(std::string_view text);
// For a `text` that starts with no well-formed character: how many of its bytes one U+FFFD stands for, those of the
// longest start of a character, or else the first one.
std::size_t BrokenLength(std::string_view text);

}  // namespace net
