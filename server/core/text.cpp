#include "server/core/text.h"

#include "net/json.h"

namespace server {
namespace {

constexpr const char* kBlanks = " \t\r\n";

bool StartsCharacter(char utf8) {
    return (static_cast<unsigned char>(utf8) & 0xC0U) != 0x80U;
}

}  // namespace

std::string StringOf(const Json& value) {
    if (!value.IsString()) throw JsonError("a string was expected");
    return value.Text();
}

std::string TypedText(const Json& value, std::size_t maxCharacters) {
    std::string text = StringOf(value);
    text.erase(0, text.find_first_not_of(kBlanks));
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsCharacter(text[i]) && ++characters > maxCharacters) text.resize(i);
    }
    text.erase(text.find_last_not_of(kBlanks) + 1);
    return text;
}

std::string LowerCased(std::string text) {
    for (char& letter : text) {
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
