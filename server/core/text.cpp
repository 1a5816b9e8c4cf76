/*
 * Checks strings from JSON payloads and changes ASCII case; TypedText builds on StringOf, so a
 * value of another type throws before any cleaning.
 */
#include "server/core/text.h"

#include "net/json.h"
#include "server/core/world.h"

namespace server {

std::string StringOf(const Json& value) {
    if (!value.IsString()) throw JsonError("a string was expected");
    return value.Text();
}

std::string TypedText(const Json& value, std::size_t maxCharacters, Lines lines) {
    std::string text = net::CleanText(StringOf(value), maxCharacters, lines);
    // The check sees the cleaned text, so a character that cleaning took out causes no refusal.
    if (net::UndrawnCharacter(text)) throw Refusal("the text holds a character that the game cannot draw");
    return text;
}

std::string LowerCased(std::string text) {
    for (char& letter : text) {
        // The bytes of longer UTF-8 characters lie outside this range and stay whole.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

std::string UpperCased(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
    }
    return text;
}

}  // namespace server
