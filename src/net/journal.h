#pragma once

#include <fmt/core.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace net {

// How much a line of a server's journal matters, most first. The numbers are the priorities that a service manager
// reads from the front of each line that a service writes on standard error.
enum class Severity {
    Error = 3,    // the server itself failed at something, and went on
    Warning = 4,  // a client was refused, or sent something that was dropped
    Notice = 5,   // the server starts or stops, or turns a player away for a reason of its own: a ban, maintenance
    Info = 6,     // a player or a battle did something: a sign-up, a sign-in, a match, a battle's end
};

// Where a server tells what it does, one line for each event. Every line is cleaned first (see LogText), so a text
// that came from a player can neither break a line nor pass for another one. Copies share the sink.
class Journal {
public:
    using Sink = std::function<void(Severity, const std::string& line)>;

    // Standard error, each line as JournalLine shows it at the time of writing.
    Journal() = default;
    // Unset: the same.
    explicit Journal(Sink sink);

    void Write(Severity severity, std::string_view line) const;

    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Notice(fmt::format_string<Args...> format, Args&&... args) const {
        Write(Severity::Notice, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) const {
        Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    Sink sink_;
};

// "<6>2026-03-21T12:00:05Z info: a line", for a line already cleaned.
std::string JournalLine(Severity severity, std::string_view line, std::chrono::system_clock::time_point time);

}  // namespace net
