/*
 * Tests what ends up in the log: LogText escapes a text so that it stays on one line, JsonError
 * tells what it found, and JournalLine adds a priority and the time. The last test changes the
 * time zone of the whole process and puts it back.
 */
#include "net/log_text.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "net/journal.h"
#include "net/json.h"

namespace {

TEST(LogText, KeepsALineValidAndReadableInTheOrderItWasWritten) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain words, 12 + 3", "plain words, 12 + 3"},
        {"تانک ملون", "تانک ملون"},
        {"cut \xD8", "cut \uFFFD"},
        {"\xFF\xFE twice", "\uFFFD\uFFFD twice"},
        {"one\ntwo\r\tthree\x1B[31m", "one\\u000Atwo\\u000D\\u0009three\\u001B[31m"},
        {"next\u0085line\u2028and\u2029more", "next\\u0085line\\u2028and\\u2029more"},
        {"\u202Eevil\u202C \u2066x\u2069 \u200F\u061C", "\\u202Eevil\\u202C \\u2066x\\u2069 \\u200F\\u061C"},
        {"\x7F", "\\u007F"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(net::LogText(text), shown) << shown;
}

// The player id is the only credential, and wrong values end up in the log.
TEST(Json, AWrongValueIsQuotedInItsErrorOnlyWhenItCannotBeAText) {
    // Returns a text of its own when nothing is thrown, so that a value wrongly accepted shows up
    // as a mismatch.
    const auto error = [](const Json& value) {
        try {
            value.Int();
        } catch (const JsonError& failure) {
            return std::string(failure.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(error(Json("CA7BF0AA11")), "JSON: expected a whole number, found a string");
    EXPECT_EQ(error(Json{{"Id", "CA7BF0AA11"}}), "JSON: expected a whole number, found another object");
    EXPECT_EQ(error(Json(1.5)), "JSON: expected a whole number, found 1.5");
    EXPECT_EQ(error(Json(true)), "JSON: expected a whole number, found true");
}

// The time is the world's, whatever zone the machine keeps.
TEST(Journal, ALineStartsWithItsPriorityAndTheTimeInUniversalTime) {
    const char* kept = std::getenv("TZ");
    // The zone is copied because setenv may overwrite what getenv pointed to; later the pointer
    // only tells whether TZ was set.
    const std::string zone = kept ? kept : "";
    setenv("TZ", "Asia/Tehran", 1);
    tzset();
    // The 700 milliseconds are cut off and not rounded, so the line says 05 and not 06.
    const auto time = std::chrono::sys_days{std::chrono::year{2026} / 3 / 21} + std::chrono::hours{12} +
                      std::chrono::seconds{5} + std::chrono::milliseconds{700};
    const std::string line = net::JournalLine(net::Severity::Warning, "refused a sign-up", time);
    kept ? setenv("TZ", zone.c_str(), 1) : unsetenv("TZ");
    tzset();
    EXPECT_EQ(line, "<4>2026-03-21T12:00:05Z warning: refused a sign-up\n");
}

}  // namespace
