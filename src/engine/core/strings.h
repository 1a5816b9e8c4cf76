#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Plain string work. Case covers ASCII letters only, and nothing depends on the locale.
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
std::string Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
// Empty pieces are kept: an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);

// The whole text must be the number, but for blanks around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
