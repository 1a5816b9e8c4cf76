#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8 everywhere. A malformed byte reads as the replacement character, so outside input is safe here.

// The character that starts at `offset`, which moves past it.
char32_t ReadCharacter(std::string_view text, size_t& offset);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t character);

// The length in UTF-16 units, which is how the protocol and the input limits count.
int Utf16Length(std::string_view text);

// The longest start of the text that has at most `units` UTF-16 units and cuts no character in two.
std::string TruncateUtf16(std::string_view text, int units);

// The byte offset of the character before or after `offset`, stopping at the ends of the text.
size_t PreviousCharacter(std::string_view text, size_t offset);
size_t NextCharacter(std::string_view text, size_t offset);

// Without leading and trailing white space of any script.
std::string TrimWhiteSpace(std::string_view text);

bool IsRightToLeftLetter(char32_t character);
bool IsLeftToRightLetter(char32_t character);
bool ContainsRightToLeft(std::string_view text);
