/*
 * Converts between ISO 8601 text and DateTime. ParseIsoTime drives a TimeReader strictly from left
 * to right: each successful read removes its characters, and a mismatch throws. IsoTimeText writes
 * UTC in a form that ParseIsoTime reads back.
 */
#include "core/util/iso_time.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace {

// Takes a time's text apart from the front.
class TimeReader {
public:
    explicit TimeReader(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }

    bool Skip(char mark) {
        if (!rest_.starts_with(mark)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    int Digits(std::size_t count, unsigned highest) {
        const std::string_view digits = rest_.substr(0, count);
        unsigned number = 0;
        // Parsing as unsigned refuses a sign, and the end check refuses "3x". Text that runs out
        // early, such as "7" for two digits, is caught by the size check below.
        Require(std::from_chars(digits.begin(), digits.end(), number).ptr == digits.end());
        Require(digits.size() == count && number <= highest);
        rest_.remove_prefix(count);
        return static_cast<int>(number);
    }

    int DigitsAfter(char mark, unsigned highest) {
        Require(Skip(mark));
        return Digits(2, highest);
    }

    Duration Fraction() {
        int milliseconds = 0;
        // The weights run 100, 10, 1, then 0, so ".5" is 500 ms and ".1234" is 123 ms: digits past
        // the third are consumed but add nothing.
        for (int weight = 100; !AtEnd() && rest_[0] >= '0' && rest_[0] <= '9'; weight /= 10) {
            milliseconds += weight * Digits(1, 9);
        }
        return Duration(milliseconds);
    }

    Duration Offset() {
        if (Skip('Z')) return {};
        const int sign = Skip('-') ? -1 : 1;
        // Without a minus, a plus is required; the sign covers hours and minutes alike, so
        // "-03:30" is minus 210 minutes.
        Require(sign < 0 || Skip('+'));
        const std::chrono::hours hours(Digits(2, 23));
        return sign * (hours + std::chrono::minutes(DigitsAfter(':', 59)));
    }

    static void Require(bool condition) {
        if (!condition) throw std::invalid_argument("not a date and time");
    }

private:
    std::string_view rest_;
};

}  // namespace

DateTime ParseIsoTime(std::string_view text) {
    TimeReader reader(text);
    // The braces matter: they guarantee that the reads run left to right, which function arguments
    // would not.
    CalendarTime time{reader.Digits(4, 9999), reader.DigitsAfter('-', 12), reader.DigitsAfter('-', 31)};
    // Refuses what the digit limits let through, such as month 00 or 2019-02-29.
    TimeReader::Require((std::chrono::year(time.year) / time.month / time.day).ok());
    if (reader.Skip('T') || reader.Skip(' ')) {
        time.hour = reader.Digits(2, 23);
        time.minute = reader.DigitsAfter(':', 59);
        if (reader.Skip(':')) time.second = reader.Digits(2, 59);
    }
    const Duration fraction = reader.Skip('.') ? reader.Fraction() : Duration();
    if (reader.AtEnd()) return FromLocalCalendar(time) + fraction;

    const Duration offset = reader.Offset();
    TimeReader::Require(reader.AtEnd());
    // An offset says how far local time is ahead of UTC, so it is subtracted: 09:30+03:30 is 06:00
    // UTC.
    return FromUtcCalendar(time) + fraction - offset;
}

std::string IsoTimeText(DateTime time) {
    const auto [year, month, day, hour, minute, second] = ToUtcCalendar(time);
    // Rounding down, not towards zero, keeps this between 0 and 999 for times before 1970 too.
    const auto milliseconds = (time - std::chrono::floor<std::chrono::seconds>(time)).count();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", year, month, day, hour, minute, second,
                       milliseconds == 0 ? "" : fmt::format(".{:03}", milliseconds));
}
