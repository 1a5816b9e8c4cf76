#pragma once

#include <chrono>

// Wall-clock time, to the millisecond. `DateTime{}` is the start of 1970, long before anything in the game.
using Duration = std::chrono::milliseconds;
using DateTime = std::chrono::sys_time<Duration>;

// Truncates; values beyond a few thousand years are clamped, so that sums of times cannot overflow.
Duration FromSeconds(double seconds);
Duration FromMilliseconds(double milliseconds);

constexpr double TotalSeconds(Duration duration) {
    return static_cast<double>(duration.count()) / 1000;
}

// A moment as a calendar and a clock show it (Gregorian; months and days count from 1).
struct CalendarTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

CalendarTime ToLocalCalendar(DateTime time);
CalendarTime ToUtcCalendar(DateTime time);
DateTime FromLocalCalendar(const CalendarTime& calendar);
DateTime FromUtcCalendar(const CalendarTime& calendar);
