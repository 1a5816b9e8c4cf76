#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

// Reads "2019-03-21", "2019-03-21T09:30:00" and the same with a fraction and with "Z" or an offset. Without a zone
// the time is local. Throws std::invalid_argument for anything else.
DateTime ParseIsoTime(std::string_view text);

// "2019-03-21T09:30:00Z", with milliseconds when there are any.
std::string IsoTimeText(DateTime time);
