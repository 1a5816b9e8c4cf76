#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class Json;

namespace server {

// A payload value that must be a JSON string; anything else throws JsonError.
std::string StringOf(const Json& value);

// Whether a text may have lines. Where it may not, a line break becomes a blank.
enum class Lines { Joined, Kept };

// What a player typed, fit to be shown to the others: without controls, direction overrides and isolates, line and
// paragraph separators, zero-width and other invisible characters, or broken UTF-8. A zero-width non-joiner stays
// between two letters of the Arabic script, which Persian needs. Every blank becomes a plain space; then the text is
// trimmed and cut to a number of characters. Empty when nothing visible was typed: blanks alone, or marks with no
// letter under them. Texts are compared only in this form.
std::string CleanText(std::string_view text, std::size_t maxCharacters, Lines lines = Lines::Joined);

// The same of a payload value, which must be a JSON string.
std::string TypedText(const Json& value, std::size_t maxCharacters, Lines lines = Lines::Joined);

// Only the ASCII letters change.
std::string LowerCased(std::string text);
std::string UpperCased(std::string text);

}  // namespace server
