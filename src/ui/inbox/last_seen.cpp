/*
 * Keeps one date in the device's settings as text in local time. What the store function writes,
 * the load function must be able to match, so the two formats change together.
 */
#include "ui/inbox/last_seen.h"

#include <fmt/core.h>

#include <regex>

#include "core/state/player_pref_keys.h"
#include "platform/services.h"

std::optional<DateTime> LastMessageSeenDate() {
    static const std::regex kForm(R"((\d{4})-(\d\d?)-(\d\d?) (\d\d?):(\d\d?):(\d\d?),(\d{1,3}))");
    const std::string text = platform::Device().settings.GetString(PlayerPrefKeys::LastMessageSeenDate);
    std::smatch match;
    // The whole text must match. The limits on digits also keep stoi from overflowing.
    if (!std::regex_match(text, match, kForm)) return std::nullopt;
    const auto part = [&](int index) { return std::stoi(match[index]); };
    const CalendarTime stored{part(1), part(2), part(3), part(4), part(5), part(6)};
    const DateTime date = FromLocalCalendar(stored);
    const CalendarTime real = ToLocalCalendar(date);
    // A day such as 2-31 cannot come back unchanged from the calendar, so it is rejected.
    if (real.month != stored.month || real.day != stored.day || real.minute != stored.minute) return std::nullopt;
    return date + Duration(part(7));
}

void StoreLastMessageSeenDate(DateTime date) {
    const CalendarTime local = ToLocalCalendar(date);
    // Rounding down keeps the rest from being negative. It is written as a plain count: ",42"
    // means 42 units, not 420.
    const Duration rest = date - std::chrono::floor<std::chrono::seconds>(date);
    platform::Device().settings.SetString(PlayerPrefKeys::LastMessageSeenDate,
                                          fmt::format("{}-{}-{} {}:{}:{},{}", local.year, local.month, local.day,
                                                      local.hour, local.minute, local.second, rest.count()));
}
