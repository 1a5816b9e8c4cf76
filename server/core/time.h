#pragma once

#include <chrono>
#include <string>

namespace server {

using Duration = std::chrono::milliseconds;
using Time = std::chrono::sys_time<Duration>;

// "2026-03-01T09:05:00.000Z"
std::string IsoText(Time time);

// Whatever renews daily does so at midnight, universal time. Days count from 1970.
int DayOf(Time time);
Time NextMidnight(Time time);

}  // namespace server
