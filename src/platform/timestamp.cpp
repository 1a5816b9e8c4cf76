/*
 * Writes a time as UTC in whole seconds, since it goes through time_t.
 */
#include "platform/timestamp.h"

#include <fmt/chrono.h>

namespace platform {

std::string Timestamp(Time time) {
    return fmt::format("{:%FT%T}Z", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

}  // namespace platform
