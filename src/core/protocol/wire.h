#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/enums.h"
#include "engine/core/date_time.h"
#include "net/json.h"

// The forms that many of the server's messages share. Every reader throws on a value of the wrong form.

// Removes one pair of surrounding double quotes. Json::Text() has already done so; this is for stored texts.
std::string StripQuotes(std::string_view text);

// The chest that a word such as "WarPack" names, in any letter case; blanks are not trimmed. Each message has its
// own answer for an unknown word. Only the second knows "passchest1" to "passchest4".
ChestType BattleChestNamed(std::string_view word, ChestType unknown);
ChestType AnyChestNamed(std::string_view word, ChestType unknown);

// An absolute time, exactly "yyyy-MM-ddTHH:mm:ss.fffZ".
DateTime ParseWireTime(std::string_view text);

// Relative times, counted from the device's clock and truncated to whole units. Negative ones lie in the past.
DateTime MillisecondsFromNow(double milliseconds);
DateTime SecondsFromNow(double seconds);

// A number that has to fit a narrower type.
template <class Whole>
Whole WholeNumber(const Json& json) {
    const std::int64_t number = json.Int64();
    if (!std::in_range<Whole>(number)) throw JsonError("JSON: " + json.Dump() + " is out of range");
    return static_cast<Whole>(number);
}

// `convert(item)` for each item of an array that a message may leave out; empty when it does.
template <class Convert>
auto OptionalList(const Json& json, std::string_view key, Convert convert) {
    using List = decltype(json.Map(convert));
    return json.Has(key) ? json[key].Map(convert) : List{};
}

// A member that a message may leave out; an empty array or object stands in for it.
const Json& ArrayOrEmpty(const Json& json, std::string_view key);
const Json& ObjectOrEmpty(const Json& json, std::string_view key);

// `read(member)` for a member that a message may leave out; none when it does.
template <class Read>
auto ReadOptional(const Json& json, std::string_view key, Read read) {
    const Json* member = json.Find(key);
    return member ? std::optional(std::invoke(read, *member)) : std::nullopt;
}

// For the few values whose failure must not cost the whole message: none when `read` throws.
template <class Read>
auto TryRead(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// `convert(key, value)` for each member of an object, in order.
template <class Convert>
auto MapMembers(const Json& json, Convert convert) {
    std::vector<std::invoke_result_t<Convert, const std::string&, const Json&>> converted;
    for (const auto& [key, value] : json.Members()) converted.push_back(convert(key, value));
    return converted;
}

// The whole number that a key or a piece of a text spells.
int NumberIn(std::string_view text);
// A number with its fraction dropped: the server counts metal in fractions.
int Truncated(const Json& json);
// The same of a number that may also come as a text. A text's whole digits are read as written, so none is lost to
// rounding.
int LooseTruncated(const Json& json);
std::vector<std::string> Texts(const Json& json);

DateTime WireTime(const Json& json);
// Milliseconds from now. A moment may lie in the past and may come in quotes; a deadline may do neither.
DateTime MomentIn(const Json& json);
DateTime DeadlineIn(const Json& json);
