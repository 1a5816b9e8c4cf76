#pragma once

#include <optional>
#include <string_view>

// The interface is in one of the first three; Korean only appears in some texts that the server sends.
enum class Languages { Persian = 0, English = 1, Arabic = 2, Korean = 3 };

// The name under which a language is stored in the settings: "Persian", "English"...
std::string_view LanguageName(Languages language);
std::optional<Languages> ParseLanguage(std::string_view name);

// The interface language. It needs no scene; texts and labels follow a change at once. Korean is never one.
Languages CurrentLanguage();
void SetLanguage(Languages language);
bool IsRightToLeft();
