#pragma once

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
