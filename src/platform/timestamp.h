#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace platform {

using Time = std::chrono::system_clock::time_point;
using TimeSource = std::function<Time()>;

// "2026-03-21T09:30:00Z"
std::string Timestamp(Time time);

}  // namespace platform
