#include "core/util/time_text.h"

#include <fmt/format.h>
#include <unicode/ucal.h>
#include <unicode/upluralrules.h>

#include <array>
#include <stdexcept>

#include "msg/common.h"
#include "ui/text/text.h"

namespace {

using PairFormats = std::array<MessageId, 3>;
enum class Pairs { None, Counts, Short };

// The texts of a count of one unit, by the form that Arabic gives the number.
struct CountForms {
    MessageId one, two, few, many, other;
};

constexpr std::array<CountForms, 4> kOneUnit{{
    {msg::OneDay, msg::TwoDays, msg::FewDays, msg::ManyDays, msg::DaysOnly},
    {msg::OneHour, msg::TwoHours, msg::FewHours, msg::ManyHours, msg::HoursOnly},
    {msg::OneMinute, msg::TwoMinutes, msg::FewMinutes, msg::ManyMinutes, msg::MinutesOnly},
    {msg::OneSecond, msg::TwoSeconds, msg::FewSeconds, msg::ManySeconds, msg::SecondsOnly},
}};
// The long ones join two counts; the short ones take bare numbers.
constexpr PairFormats kTwoUnits{msg::DaysAndHours, msg::HoursAndMinutes, msg::MinutesAndSeconds};
constexpr PairFormats kTwoUnitsShort{msg::DaysAndHoursShort, msg::HoursAndMinutesShort, msg::MinutesAndSecondsShort};

MessageId FormOf(const CountForms& forms, int count) {
    static const icu::LocalUPluralRulesPointer rules = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::LocalUPluralRulesPointer arabic(uplrules_open("ar", &status));
        if (U_FAILURE(status)) throw std::runtime_error("the plural rules of Arabic are missing");
        return arabic;
    }();
    UErrorCode status = U_ZERO_ERROR;
    std::array<UChar, 8> keyword{};
    const int length = uplrules_select(rules.getAlias(), count, keyword.data(), keyword.size(), &status);
    const std::u16string_view form(keyword.data(), U_SUCCESS(status) ? length : 0);
    if (form == u"one") return forms.one;
    if (form == u"two") return forms.two;
    if (form == u"few") return forms.few;
    if (form == u"many") return forms.many;
    return forms.other;
}

// Such a count of days, hours, minutes or seconds.
std::string CountText(std::size_t unit, int count) {
    return Text(FormOf(kOneUnit.at(unit), count), count);
}

// Days, hours, minutes and seconds.
std::array<int, 4> UnitsOf(Duration span) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    const auto whole = [](std::int64_t count) { return static_cast<int>(count); };
    return {whole(seconds / 86400), whole(seconds / 3600 % 24), whole(seconds / 60 % 60), whole(seconds % 60)};
}

// The largest unit that the span has, and with `pairs` the next one too, unless that is zero.
std::string RemainingText(Duration span, Pairs pairs) {
    const auto units = UnitsOf(span);
    for (std::size_t unit = 0; unit < units.size(); ++unit) {
        if (units[unit] < 1) continue;
        const bool withNext = pairs != Pairs::None && unit + 1 < units.size() && units[unit + 1] >= 1;
        if (!withNext) return CountText(unit, units[unit]);
        if (pairs == Pairs::Short) return Text(kTwoUnitsShort[unit], units[unit], units[unit + 1]);
        return Text(kTwoUnits[unit], CountText(unit, units[unit]), CountText(unit + 1, units[unit + 1]));
    }
    return "";
}

}  // namespace

namespace TovLibrary {

std::string PersianDateToString(DateTime time) {
    const CalendarTime date = ToLocalCalendar(time);
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUCalendarPointer calendar(ucal_open(u"UTC", -1, "en@calendar=persian", UCAL_DEFAULT, &status));
    ucal_setMillis(calendar.getAlias(), static_cast<UDate>(FromUtcCalendar(date).time_since_epoch().count()), &status);
    const auto field = [&](UCalendarDateFields name) { return ucal_get(calendar.getAlias(), name, &status); };
    const int year = field(UCAL_EXTENDED_YEAR);
    if (U_FAILURE(status) || year < 1) throw std::out_of_range("a date lies outside the Persian calendar");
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
    return Text(msg::DaysAndHours, CountText(0, days), CountText(1, hours));
}

std::string TimeSpanToText_ShortNumber(Duration span) {
    const auto [days, hours, minutes, seconds] = UnitsOf(span);
    return fmt::format("{}:{}:{}", hours, minutes, seconds);
}

}  // namespace TovLibrary
