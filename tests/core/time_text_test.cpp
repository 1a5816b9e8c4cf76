#include "core/util/time_text.h"

#include <gtest/gtest.h>

#include "msg/common.h"
#include "ui/text/text.h"

namespace {

using namespace std::chrono_literals;
using namespace TovLibrary;

TEST(TimeText, DatesFollowTheLanguagesCalendar) {
    const std::tuple<CalendarTime, const char*, const char*> cases[] = {
        {{2019, 3, 21}, "1398/1/1", "3/21/2019"},   {{2020, 3, 19, 23, 59}, "1398/12/29", "3/19/2020"},
        {{2020, 3, 20}, "1399/1/1", "3/20/2020"},   {{2024, 3, 20}, "1403/1/1", "3/20/2024"},
        {{2025, 3, 20}, "1403/12/30", "3/20/2025"},
    };
    for (const auto& [date, persian, gregorian] : cases) {
        SetLanguage(Languages::Persian);
        EXPECT_EQ(DateToString(FromLocalCalendar(date)), persian);
        SetLanguage(Languages::Arabic);
        EXPECT_EQ(DateToString(FromLocalCalendar(date)), gregorian);
    }
}

TEST(TimeText, RemainingTimeShowsAtMostTwoNeighbouringUnits) {
    const std::pair<Duration, std::string> cases[] = {
        {51h + 9min, Text(msg::DaysAndHours, 2, 3)},
        {24h + 30min, Text(msg::DaysOnly, 1)},
        {2h + 5min, Text(msg::HoursAndMinutes, 2, 5)},
        {2h + 40s, Text(msg::HoursOnly, 2)},
        {61s, Text(msg::MinutesAndSeconds, 1, 1)},
        {59900ms, Text(msg::SecondsOnly, 59)},
        {900ms, ""},
        {-25h - 5s, ""},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(TimeSpanToText(span), text) << span.count();
    EXPECT_EQ(TimeSpanToTextAbbreviate(2h + 5min), Text(msg::HoursAndMinutesShort, 2, 5));
    EXPECT_EQ(TimeSpanToTextFullAbbreviate(2h + 5min), Text(msg::HoursOnly, 2));
    EXPECT_EQ(TimeSpanToText_ShortNumber(25h + 5min + 9s), "1:5:9");
}

}  // namespace
