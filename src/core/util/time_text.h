#pragma once

#include <string>

#include "engine/core/date_time.h"

// Dates and remaining times in the interface language. A remaining time under a second gives the empty text.
namespace TovLibrary {

// "1398/1/1" in the Persian calendar for Persian, else "3/21/2019".
std::string DateToString(DateTime time);
std::string PersianDateToString(DateTime time);

// The largest unit and, unless it is zero, the next: "2 days and 3 hours".
std::string TimeSpanToText(Duration span);
std::string TimeSpanToTextAbbreviate(Duration span);
// The largest unit only.
std::string TimeSpanToTextFullAbbreviate(Duration span);
// Always days and hours.
std::string TimeSpanToText_Number(Duration span);
// "1:5:9", without whole days.
std::string TimeSpanToText_ShortNumber(Duration span);

}  // namespace TovLibrary
