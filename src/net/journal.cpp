#include "net/journal.h"

#include <fmt/chrono.h>

#include <cstdio>

#include "net/log_text.h"

namespace net {
namespace {

std::string_view NameOf(Severity severity) {
    switch (severity) {
        case Severity::Error: return "error";
        case Severity::Warning: return "warning";
        case Severity::Notice: return "notice";
        case Severity::Info: return "info";
    }
    return "info";
}

}  // namespace

Journal::Journal(Sink sink) : sink_(std::move(sink)) {}

void Journal::Write(Severity severity, std::string_view line) const {
    const std::string shown = LogText(line);
    if (sink_) return sink_(severity, shown);
    // One call for the whole line, so that lines from two threads never mix.
    std::fputs(JournalLine(severity, shown, std::chrono::system_clock::now()).c_str(), stderr);
    std::fflush(stderr);
}

std::string JournalLine(Severity severity, std::string_view line, std::chrono::system_clock::time_point time) {
    // In universal time: the library would write a time point in the machine's own zone.
    return fmt::format("<{}>{:%FT%TZ} {}: {}\n", static_cast<int>(severity),
                       fmt::gmtime(std::chrono::system_clock::to_time_t(time)), NameOf(severity), line);
}

}  // namespace net
