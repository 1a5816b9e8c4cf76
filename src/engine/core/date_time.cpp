/*
 * Converts between moments and calendar fields through the C library, and makes clamped durations
 * from floating-point numbers. Split and Join do the shared work and are handed the C function
 * that makes the result local or UTC. Calendar fields hold whole seconds, so milliseconds are lost
 * on the way there and back.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

constexpr double kLongestMilliseconds = 2e14;
constexpr int kFirstYear = 1900;

CalendarTime Split(DateTime time, std::tm* (*split)(const std::time_t*, std::tm*)) {
    // Rounds down before 1970 too: -500 ms belongs to second -1, which is 23:59:59, not to second
    // 0.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    std::tm parts{};
    split(&seconds, &parts);
    return {parts.tm_year + kFirstYear, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

DateTime Join(const CalendarTime& calendar, std::time_t (*join)(std::tm*)) {
    std::tm parts{};
    parts.tm_year = calendar.year - kFirstYear;
    parts.tm_mon = calendar.month - 1;
    parts.tm_mday = calendar.day;
    parts.tm_hour = calendar.hour;
    parts.tm_min = calendar.minute;
    parts.tm_sec = calendar.second;
    // Lets mktime work out whether daylight saving time applies.
    parts.tm_isdst = -1;
    return DateTime(FromSeconds(static_cast<double>(join(&parts))));
}

}  // namespace

Duration FromMilliseconds(double milliseconds) {
    // Clamping would let NaN through, and converting it to an integer is undefined.
    if (std::isnan(milliseconds)) return {};
    return Duration(static_cast<Duration::rep>(std::clamp(milliseconds, -kLongestMilliseconds, kLongestMilliseconds)));
}

Duration FromSeconds(double seconds) {
    return FromMilliseconds(seconds * 1000);
}

CalendarTime ToLocalCalendar(DateTime time) {
    return Split(time, localtime_r);
}

CalendarTime ToUtcCalendar(DateTime time) {
    return Split(time, gmtime_r);
}

DateTime FromLocalCalendar(const CalendarTime& calendar) {
    return Join(calendar, std::mktime);
}

DateTime FromUtcCalendar(const CalendarTime& calendar) {
    return Join(calendar, timegm);
}
