/*
 * Converts languages to and from their stored names, and reads or changes the current one, which
 * `MessaageManager` holds.
 */
#include "ui/text/language.h"

#include <array>

#include "ui/text/message_manager.h"

namespace {

// Indexed by the value of `Languages`, so both must keep the same order.
constexpr std::array<std::string_view, 4> kNames{"Persian", "English", "Arabic", "Korean"};

}  // namespace

std::string_view LanguageName(Languages language) {
    return kNames.at(static_cast<size_t>(language));
}

std::optional<Languages> ParseLanguage(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        // The match is exact, case included: "english" gives no language.
        if (kNames[i] == name) return static_cast<Languages>(i);
    }
    return std::nullopt;
}

Languages CurrentLanguage() {
    return MessaageManager::Language;
}

// Korean has no column in the table: a stored "Korean" would leave every label empty.
void SetLanguage(Languages language) {
    if (language == Languages::Korean) return;
    // Set first, because `DefaultMessages` is not told the language.
    MessaageManager::Language = language;
    MessaageManager::DefaultMessages();
}

bool IsRightToLeft() {
    return MessaageManager::IsRightToLeft();
}
