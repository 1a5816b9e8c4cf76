/*
 * Turns time spans and moments into text for the interface. UnitsOf splits a span into four units;
 * RemainingText then finds the largest one above zero and uses its index to pick the message,
 * while the two number forms print fixed units. Dates are first moved to local calendar time and,
 * for Persian, converted by ICU.
 */
#include "core/util/time_text.h"

#include <fmt/format.h>
#include <unicode/ucal.h>

#include <array>
#include <stdexcept>

#include "msg/common.h"
#include "ui/text/text.h"

namespace {

using PairFormats = std::array<MessageId, 3>;
enum class Pairs { None, Counts, Short };

constexpr std::array<MessageId, 4> kOneUnit{msg::DaysOnly, msg::HoursOnly, msg::MinutesOnly, msg::SecondsOnly};
constexpr PairFormats kTwoUnits{msg::DaysAndHours, msg::HoursAndMinutes, msg::MinutesAndSeconds};
constexpr PairFormats kTwoUnitsShort{msg::DaysAndHoursShort, msg::HoursAndMinutesShort, msg::MinutesAndSecondsShort};

// Days, hours, minutes and seconds.
std::array<int, 4> UnitsOf(Duration span) {
    // The cast cuts toward zero, so 59.9 seconds count as 59. 93784 seconds give 1 day, 2 hours, 3
    // minutes and 4 seconds. A negative span has no unit above zero, so RemainingText returns the
    // empty text for it.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    const auto whole = [](std::int64_t count) { return static_cast<int>(count); };
    return {whole(seconds / 86400), whole(seconds / 3600 % 24), whole(seconds / 60 % 60), whole(seconds % 60)};
}

// The largest unit that the span has, and with `pairs` the next one too, unless that is zero.
std::string RemainingText(Duration span, Pairs pairs) {
    const auto units = UnitsOf(span);
    for (std::size_t unit = 0; unit < units.size(); ++unit) {
        if (units[unit] < 1) continue;
        // Seconds have no next unit, so `unit` stays within the three entries of the pair tables.
        // Just the direct neighbour counts: 2 days, 0 hours and 5 minutes show as days alone.
        const bool withNext = pairs != Pairs::None && unit + 1 < units.size() && units[unit + 1] >= 1;
        if (!withNext) return Text(kOneUnit[unit], units[unit]);
        return Text((pairs == Pairs::Short ? kTwoUnitsShort : kTwoUnits)[unit], units[unit], units[unit + 1]);
    }
    return "";
}

}  // namespace

namespace TovLibrary {

std::string PersianDateToString(DateTime time) {
    const CalendarTime date = ToLocalCalendar(time);
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUCalendarPointer calendar(ucal_open(u"UTC", -1, "en@calendar=persian", UCAL_DEFAULT, &status));
    // The local date is taken as if it were UTC, to match the zone the calendar was opened with;
    // ICU would otherwise shift it a second time.
    ucal_setMillis(calendar.getAlias(), static_cast<UDate>(FromUtcCalendar(date).time_since_epoch().count()), &status);
    const auto field = [&](UCalendarDateFields name) { return ucal_get(calendar.getAlias(), name, &status); };
    const int year = field(UCAL_EXTENDED_YEAR);
    // ICU calls do nothing once `status` holds an error, so this one check covers opening, setting
    // and reading.
    if (U_FAILURE(status) || year < 1) throw std::out_of_range("a date lies outside the Persian calendar");
    // ICU counts months from 0.
    return fmt::format("{}/{}/{}", year, field(UCAL_MONTH) + 1, field(UCAL_DATE));
}

std::string DateToString(DateTime time) {
    if (CurrentLanguage() == Languages::Persian) return PersianDateToString(time);
    const CalendarTime date = ToLocalCalendar(time);
    return fmt::format("{}/{}/{}", date.month, date.day, date.year);
}

std::string TimeSpanToText(Duration span) {
    return RemainingText(span, Pairs::Counts);
}

std::string TimeSpanToTextAbbreviate(Duration span) {
    return RemainingText(span, Pairs::Short);
}

std::string TimeSpanToTextFullAbbreviate(Duration span) {
    return RemainingText(span, Pairs::None);
}

std::string TimeSpanToText_Number(Duration span) {
    const auto [days, hours, minutes, seconds] = UnitsOf(span);
    return Text(msg::DaysAndHours, days, hours);
}

std::string TimeSpanToText_ShortNumber(Duration span) {
    const auto [days, hours, minutes, seconds] = UnitsOf(span);
    return fmt::format("{}:{}:{}", hours, minutes, seconds);
}

}  // namespace TovLibrary
