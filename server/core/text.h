#pragma once

#include <cstddef>
#include <string>

#include "net/typed_text.h"

class Json;

namespace server {

using net::Lines;

// A payload value that must be a JSON string; anything else throws JsonError.
std::string StringOf(const Json& value);

// What a player typed, cleaned as the game cleans it (net::CleanText). A text with a character that the game cannot
// draw throws Refusal: the game refuses it as it is typed, so only another client sends one.
std::string TypedText(const Json& value, std::size_t maxCharacters, Lines lines = Lines::Joined);

// Only the ASCII letters change.
std::string LowerCased(std::string text);
std::string UpperCased(std::string text);

}  // namespace server
