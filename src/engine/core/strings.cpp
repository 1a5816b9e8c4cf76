/*
 * Byte-wise helpers that take views and return values of their own, so no result points into the
 * caller's text. Both case functions share ShiftLetters, and both number parsers share Parse.
 */
#include "engine/core/strings.h"

#include <charconv>
#include <cmath>

namespace {

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    const char* end = trimmed.data() + trimmed.size();
    // std::from_chars takes a minus but no plus, so one plus is stepped over. "+-5" is left whole
    // and fails, where skipping its plus would have read -5.
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    Number value{};
    const auto [stop, error] = std::from_chars(trimmed.data() + plus, end, value);
    // "12px" fails because reading stops early; "inf" and "nan" are read as floats but are not
    // finite.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string Lower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string Upper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search resumes behind each match, so `to` may contain `from`. An empty `from` matches
    // everywhere and would never end the loop.
    for (auto at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator is a piece too: "a,,b," gives "a", "", "b" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}
