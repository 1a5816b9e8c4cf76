#pragma once

#include <cstddef>
#include <string>

class Json;

namespace server {

// A payload value that must be a JSON string; anything else throws JsonError.
std::string StringOf(const Json& value);

// What a player typed: the same, without surrounding blanks and cut to a number of characters.
std::string TypedText(const Json& value, std::size_t maxCharacters);

// Only the ASCII letters change.
std::string LowerCased(std::string text);
std::string UpperCased(std::string text);

}  // namespace server
