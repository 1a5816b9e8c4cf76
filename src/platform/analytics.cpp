/*
 * Turns each event into a line of text and passes it to Note, which appends it to the file with
 * its time and keeps it in memory without. Attribution notes its start the same way.
 */
#include "platform/analytics.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>

namespace platform {
namespace {

constexpr std::uintmax_t kRotateAtBytes = 1 << 20;
// In the order of ProgressionStatus, whose value is the index here.
constexpr std::array kStatusNames{"start", "complete", "fail"};

}  // namespace

Analytics::Analytics(std::filesystem::path file, TimeSource now) : file_(std::move(file)), now_(std::move(now)) {
    std::error_code error;
    // A missing file sets `error` and is left alone. The size is checked only here, so a long run
    // may grow the file past the limit; renaming replaces an earlier ".old".
    if (const auto size = std::filesystem::file_size(file_, error); !error && size > kRotateAtBytes) {
        std::filesystem::rename(file_, file_.string() + ".old", error);
    }
}

void Analytics::Start() {
    Note("start");
}
void Analytics::DesignEvent(std::string_view name) {
    Note(fmt::format("design {}", name));
}

void Analytics::ProgressionEvent(ProgressionStatus status, std::string_view progression, int score) {
    Note(fmt::format("progression {} {} {}", kStatusNames.at(static_cast<std::size_t>(status)), progression, score));
}

// A full disk must not stop a battle, so a failed write goes unnoticed.
void Analytics::Note(std::string event) {
    // A line break inside an event would split it into two lines of the file.
    std::ranges::replace(event, '\n', ' ');
    std::ofstream(file_, std::ios::app) << Timestamp(now_()) << ' ' << event << '\n';
    // At 200 events the oldest goes before the next is added.
    if (events_.size() == kKeptEvents) events_.erase(events_.begin());
    events_.push_back(std::move(event));
}

void Attribution::Start(std::string_view applicationId) {
    applicationId_ = applicationId;
    analytics_.Note("attribution start");
}

}  // namespace platform
