#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/timestamp.h"

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };

// What players do, noted in a file in the data folder and sent nowhere. Each event is one line, such as
// "design StartBattle:AI" or "progression complete TutorialStep 40".
class Analytics {
public:
    Analytics(std::filesystem::path file, TimeSource now);

    void Start();
    void DesignEvent(std::string_view name);
    void ProgressionEvent(ProgressionStatus status, std::string_view progression, int score);

    // The latest lines of this run, without their times. A long session keeps only so many; the file has them all.
    static constexpr std::size_t kKeptEvents = 200;
    const std::vector<std::string>& Events() const { return events_; }

private:
    friend class Attribution;
    void Note(std::string event);

    std::filesystem::path file_;
    TimeSource now_;
    std::vector<std::string> events_;
};

// Would tell where an installation came from; here it only notes its start among the analytics.
class Attribution {
public:
    explicit Attribution(Analytics& analytics) : analytics_(analytics) {}

    void Start(std::string_view applicationId);
    const std::string& ApplicationId() const { return applicationId_; }

private:
    Analytics& analytics_;
    std::string applicationId_;
};

}  // namespace platform
