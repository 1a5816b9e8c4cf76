#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

#include "ui/text/language.h"
#include "ui/text/message_id.h"

// The text of a message in the interface language. A number without a text gives "" and logs an error.
std::string Text(MessageId id);

// Whether the table holds the number: for numbers that come from the server and may be newer than this build.
bool HasText(MessageId id);

// Replaces "{0}", "{1}"... by the arguments. Anything else stays as it is, and arguments are never searched themselves.
// A message that chooses its words by a count, as Arabic ones do ("{0, plural, one {...} few {{0} ...} other {...}}"),
// is filled by the plural rules of the interface language instead.
std::string FillPlaceholders(std::string_view format, std::initializer_list<std::string> arguments);

// What can stand for a placeholder: a text, a number or another message.
inline std::string TextArgument(std::string_view text) {
    return std::string(text);
}
std::string TextArgument(std::same_as<MessageId> auto id) {
    return Text(id);
}
std::string TextArgument(std::integral auto number) {
    return std::to_string(number);
}
inline std::string TextArgument(int number) {
    return std::to_string(number);
}
std::string DecimalText(float number);
std::string TextArgument(std::floating_point auto number) {
    return DecimalText(static_cast<float>(number));
}

// Text(msg::LevelNumber, 7) gives "Level 7".
template <class First, class... Rest>
std::string Text(MessageId id, const First& first, const Rest&... rest) {
    return FillPlaceholders(Text(id), {TextArgument(first), TextArgument(rest)...});
}

// A short white message that floats up over every screen. Without a live MessaageManager nothing is shown.
void Toast(MessageId id);
void Toast(std::string_view text);

// Whether what a player typed holds a character that no font of the game draws, once cleaned as the server cleans it.
// If so the player is told, and what was typed must not be sent.
bool RefuseUndrawn(std::string_view typed);
