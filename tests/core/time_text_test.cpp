/*
 * Checks how dates and spans of time turn into text in Persian, Arabic and English. The language
 * is global, so every test sets it before converting anything. The wording comes from the shared
 * table of messages, which one test overwrites to see how its formats are filled.
 */
#include "core/util/time_text.h"

#include <gtest/gtest.h>

#include "msg/common.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

using namespace std::chrono_literals;
using namespace TovLibrary;

TEST(TimeText, DatesFollowTheLanguagesCalendar) {
    // The Persian year opens on 21 March in 2019 but on 20 March in 2020. The year 1403 has a 30th
    // day in its last month, so 20 March 2025 still belongs to it, although 20 March 2024 was its
    // first day.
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
    SetLanguage(Languages::English);
    // Only the unit next to the largest may follow it: 24h 30min is "1d", as the hours are 0 and
    // the minutes are not moved up. Parts of a second are cut, so 59.9s gives 59, and spans below
    // a second or below zero give no text.
    const std::pair<Duration, std::string> cases[] = {
        {51h + 9min, "2d 3h"}, {24h + 30min, "1d"}, {2h + 5min, "2h 5min"}, {2h + 40s, "2h"}, {61s, "1min 1s"},
        {59900ms, "59s"},      {900ms, ""},         {-25h - 5s, ""},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(TimeSpanToText(span), text) << span.count();
    EXPECT_EQ(TimeSpanToTextAbbreviate(2h + 5min), "2h 5m");
    EXPECT_EQ(TimeSpanToTextFullAbbreviate(2h + 5min), "2h");
    EXPECT_EQ(TimeSpanToText_Number(2h + 5min), "0d 2h");
    EXPECT_EQ(TimeSpanToText_ShortNumber(25h + 5min + 9s), "1:5:9");
}

TEST(TimeText, TheFormatsOfOneAndTwoUnitsAreFilledWithTheBareNumbers) {
    SetLanguage(Languages::English);
    auto& table = MessaageManager::Messages;
    table[msg::DaysOnly] = "<{0}>";
    table[msg::DaysAndHours] = "{0}|{1}";
    // The swapped places show that the numbers go by index: 2min 11s becomes 11:2.
    table[msg::MinutesAndSeconds] = "{1}:{0}";
    EXPECT_EQ(TimeSpanToText(24h), "<1>");
    EXPECT_EQ(TimeSpanToText(51h), "2|3");
    EXPECT_EQ(TimeSpanToText(2min + 11s), "11:2");
    EXPECT_EQ(TimeSpanToTextFullAbbreviate(51h), "<2>");
    EXPECT_EQ(TimeSpanToText_Number(30h), "1|6");
    // Without this, later tests in the same run would read the formats set above.
    MessaageManager::DefaultMessages();
}

// Arabic counts take one of five forms; Persian keeps one, whatever the number.
TEST(TimeText, CountsReadNaturallyInEveryLanguage) {
    // In Arabic, 1 and 2 are words without a digit, 3 to 10 take the plural and 27 a singular of
    // its own. The last two digits decide, so 103 reads like 3 while 100 has another form.
    const std::tuple<Duration, const char*, const char*> cases[] = {
        {24h, "1 روز", "يوم واحد"},
        {48h + 1h, "2 روز و 1 ساعت", "يومان وساعة واحدة"},
        {3 * 24h + 2h, "3 روز و 2 ساعت", "3 أيام وساعتان"},
        {10 * 24h, "10 روز", "10 أيام"},
        {27 * 24h + 5h, "27 روز و 5 ساعت", "27 يومًا و5 ساعات"},
        {100 * 24h, "100 روز", "100 يوم"},
        {103 * 24h, "103 روز", "103 أيام"},
        {13h + 59min, "13 ساعت و 59 دقیقه", "13 ساعة و59 دقيقة"},
        {2min + 11s, "2 دقیقه و 11 ثانیه", "دقيقتان و11 ثانية"},
        {1min + 3s, "1 دقیقه و 3 ثانیه", "دقيقة واحدة و3 ثوانٍ"},
        {2s, "2 ثانیه", "ثانيتان"},
    };
    for (const auto& [span, persian, arabic] : cases) {
        SetLanguage(Languages::Persian);
        EXPECT_EQ(TimeSpanToText(span), persian) << span.count();
        SetLanguage(Languages::Arabic);
        EXPECT_EQ(TimeSpanToText(span), arabic) << span.count();
    }
    // The loop leaves Arabic set, and these two checks depend on it.
    EXPECT_EQ(TimeSpanToTextFullAbbreviate(27 * 24h + 5h), "27 يومًا");
    EXPECT_EQ(TimeSpanToTextAbbreviate(27 * 24h + 5h), "27 ي 5 س");
}

}  // namespace
