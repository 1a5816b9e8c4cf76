/*
 * Converts UTC times to text, day numbers and midnights, all by rounding down to whole days.
 */
#include "server/core/time.h"

#include <fmt/core.h>

namespace server {

using std::chrono::days;

std::string IsoText(Time time) {
    const auto midnight = std::chrono::floor<days>(time);
    const std::chrono::year_month_day date{midnight};
    const std::chrono::hh_mm_ss clock{time - midnight};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

int DayOf(Time time) {
    // Floor rounds towards the past: one millisecond before 1970 is day -1, not 0.
    return static_cast<int>(std::chrono::floor<days>(time).time_since_epoch().count());
}

Time NextMidnight(Time time) {
    // Exactly at midnight this gives the midnight a full day later, not the same moment.
    return std::chrono::floor<days>(time) + days{1};
}

}  // namespace server
