/*
 * Reads the times, chest names, loose numbers and optional members that several messages share.
 * The relative times all end in MillisecondsFromNow or SecondsFromNow, which add to the device's
 * clock at the moment of parsing.
 */
#include "core/protocol/wire.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/util/iso_time.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"

namespace {

// Tries the names from AmmoPack up to and including `last`. An enum value serves as the index into
// the names, so a chest type inserted into the enum changes which words are known.
ChestType ChestNamed(std::string_view word, ChestType last, ChestType unknown) {
    const auto names = EnumNames(ChestType{});
    const std::string wanted = Lower(word);
    for (int kind = static_cast<int>(ChestType::AmmoPack); kind <= static_cast<int>(last); ++kind) {
        if (Lower(names[kind]) == wanted) return static_cast<ChestType>(kind);
    }
    return unknown;
}

}  // namespace

std::string StripQuotes(std::string_view text) {
    // The length is tested first: front() needs a character, and a lone quote must not count as
    // both ends of a pair.
    const bool quoted = text.size() > 1 && text.front() == '"' && text.back() == '"';
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

ChestType BattleChestNamed(std::string_view word, ChestType unknown) {
    return ChestNamed(word, ChestType::MissionPack, unknown);
}

ChestType AnyChestNamed(std::string_view word, ChestType unknown) {
    return ChestNamed(word, ChestType::PassChest4, unknown);
}

DateTime ParseWireTime(std::string_view text) {
    constexpr std::string_view kShape = "yyyy-MM-ddTHH:mm:ss.fffZ";
    // The length, 24, is compared first, which also makes index 10, the place of the T, valid to
    // read. A time without milliseconds or with an offset in place of Z is refused here.
    if (text.size() != kShape.size() || text[kShape.find('T')] != 'T' || !text.ends_with('Z')) {
        throw JsonError("a time is not of the form " + std::string(kShape));
    }
    return ParseIsoTime(text);
}

DateTime MillisecondsFromNow(double milliseconds) {
    return Time::Wall() + FromMilliseconds(milliseconds);
}

DateTime SecondsFromNow(double seconds) {
    // Truncation is towards zero: 1.9 gives 1 and -1.9 gives -1.
    return Time::Wall() + FromSeconds(std::trunc(seconds));
}

const Json& ArrayOrEmpty(const Json& json, std::string_view key) {
    // Static because a reference is returned; a local object would be gone by the time the caller
    // reads it.
    static const Json empty = Json::Array();
    return json.Has(key) ? json[key] : empty;
}

const Json& ObjectOrEmpty(const Json& json, std::string_view key) {
    static const Json empty = Json::Object();
    return json.Has(key) ? json[key] : empty;
}

int NumberIn(std::string_view text) {
    return Json(text).LooseInt();
}

int Truncated(const Json& json) {
    return ToInt(json.Double());
}

int LooseTruncated(const Json& json) {
    if (json.IsString()) {
        const std::string text = json.Text();
        const std::size_t point = text.find('.');
        // Only plain digits may follow the point. "1.5e3" is 1500, not 1, so it is left to
        // LooseDouble below.
        const bool fractionOfDigits =
            point != std::string::npos &&
            std::ranges::all_of(text.substr(point + 1), [](char c) { return c >= '0' && c <= '9'; });
        std::int64_t whole = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + point, whole);
        // "7.99999999999999999999" gives 7 here, where a double would already have rounded it to
        // 8.
        if (fractionOfDigits && error == std::errc() && end == text.data() + point) return ToInt(whole);
    }
    return ToInt(json.LooseDouble());
}

std::vector<std::string> Texts(const Json& json) {
    return json.Map([](const Json& item) { return item.Text(); });
}

DateTime WireTime(const Json& json) {
    return ParseWireTime(json.Text());
}

DateTime MomentIn(const Json& json) {
    return MillisecondsFromNow(json.LooseDouble());
}

DateTime DeadlineIn(const Json& json) {
    // Zero passes and means a deadline of right now.
    if (json.Double() < 0) throw JsonError("a deadline lies in the past");
    return MillisecondsFromNow(json.Double());
}
