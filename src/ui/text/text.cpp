/*
 * Gives the rest of the game short calls for texts and toasts, and fills the placeholders in
 * messages. FillPlaceholders scans a plain message itself and hands one with a plural choice to
 * ICU, which knows the plural rules of each language. Lookups go to the static message table,
 * while toasts need the live MessaageManager instance.
 */
#include "ui/text/text.h"

#include <fmt/core.h>
#include <unicode/msgfmt.h>

#include <charconv>
#include <regex>
#include <stdexcept>
#include <vector>

#include "msg/common.h"
#include "net/typed_text.h"
#include "ui/text/message_manager.h"

std::string Text(MessageId id) {
    return MessaageManager::GetMessage(id);
}

bool HasText(MessageId id) {
    // Without this load, every number would seem to be missing before the first GetMessage.
    if (MessaageManager::Messages.empty()) MessaageManager::DefaultMessages();
    return MessaageManager::Messages.contains(id);
}

namespace {

// A message that chooses its words by a number, as Arabic does with its counts: "{0, plural, one {...} other {...}}".
bool ChoosesByCount(std::string_view format) {
    // Compiled once, on first use. It matches "{0, plural," but not a plain "{0}".
    static const std::regex choice(R"(\{[0-9]+,\s*plural,)");
    return std::regex_search(format.begin(), format.end(), choice);
}

icu::Formattable CountOrText(const std::string& argument) {
    std::int64_t count = 0;
    const char* end = argument.data() + argument.size();
    const auto [stop, fault] = std::from_chars(argument.data(), end, count);
    // Only an argument that is a number from end to end counts: "12" becomes a count, while "12
    // gold", "" and a number too big for 64 bits stay text.
    if (fault == std::errc() && stop == end) return icu::Formattable(count);
    return icu::Formattable(icu::UnicodeString::fromUTF8(argument));
}

std::string FillChoices(std::string_view format, std::initializer_list<std::string> arguments) {
    // The language's value is the index here, so the order must follow the Languages enum. A value
    // past the end takes the last entry.
    constexpr std::string_view kLocales[] = {"fa@numbers=latn", "en", "ar@numbers=latn"};  // the digits stay Latin
    const auto language = static_cast<std::size_t>(CurrentLanguage());
    UErrorCode status = U_ZERO_ERROR;
    const icu::MessageFormat message(icu::UnicodeString::fromUTF8(icu::StringPiece(format.data(), format.size())),
                                     icu::Locale(kLocales[std::min(language, std::size(kLocales) - 1)].data()), status);
    std::vector<icu::Formattable> values;
    for (const std::string& argument : arguments) values.push_back(CountOrText(argument));
    icu::UnicodeString text;
    icu::FieldPosition unused;
    message.format(values.data(), static_cast<int32_t>(values.size()), text, unused, status);
    // ICU calls do nothing once the status holds a failure, so this one check covers both the
    // parsing and the filling.
    if (U_FAILURE(status)) throw std::runtime_error(fmt::format("a message cannot be filled: {}", u_errorName(status)));
    std::string filled;
    return text.toUTF8String(filled);
}

}  // namespace

std::string FillPlaceholders(std::string_view format, std::initializer_list<std::string> arguments) {
    if (ChoosesByCount(format)) return FillChoices(format, arguments);
    std::string filled;
    for (size_t i = 0; i < format.size(); ++i) {
        const bool braced = format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}';
        // Outside braces the index becomes the largest size_t, which fails the test below, and so
        // does a character below '0', whose difference wraps round. Only one digit fits, so "{0}"
        // to "{9}" can be filled. With a single argument "{1}" stays as written, since 1 is not
        // less than 1.
        const auto index = static_cast<size_t>(braced ? format[i + 1] - '0' : -1);
        if (index < arguments.size()) {
            filled += arguments.begin()[index];
            // Together with the loop's own step this passes the three characters of "{0}".
            i += 2;
        } else {
            filled += format[i];
        }
    }
    return filled;
}

std::string DecimalText(float number) {
    // A float prints as the shortest text that reads back as the same float: 0.1f gives "0.1",
    // where the same value as a double would show many more digits.
    return fmt::format("{}", number);
}

void Toast(MessageId id) {
    Toast(Text(id));
}

void Toast(std::string_view text) {
    if (MessaageManager::instance) MessaageManager::instance->Show(text);
}

bool RefuseUndrawn(std::string_view typed) {
    if (!net::UndrawnCharacter(net::CleanText(typed, std::string::npos, net::Lines::Kept))) return false;
    Toast(msg::TextHasUndrawnCharacter);
    return true;
}
