#pragma once

#include <optional>

#include "engine/core/date_time.h"

// The date of the newest message that the inbox held when it was last opened. Nothing when it was never opened, or
// when the stored text cannot be read.
std::optional<DateTime> LastMessageSeenDate();
void StoreLastMessageSeenDate(DateTime date);
