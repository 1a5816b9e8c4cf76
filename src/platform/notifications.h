#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/timestamp.h"

namespace platform {

struct NotificationChannel {
    enum class Importance { Low, Normal, High };

    std::string id;
    std::string name;
    Importance importance = Importance::Normal;
    std::string description;
};

struct Notification {
    std::string title;
    std::string text;
    Time fireTime;
    std::string smallIcon;
    std::uint32_t color = 0;  // 0xRRGGBBAA
    std::string channelId;
};

// Reminders for the time the game is away. A desktop has nobody to wake, so the schedule is only written to a file,
// one line each.
class Notifications {
public:
    explicit Notifications(std::filesystem::path file);

    void RegisterChannel(NotificationChannel channel);
    // Throws std::invalid_argument for a channel that was not registered.
    void Schedule(Notification notification);
    // Also cancels what an earlier run left.
    void CancelAll();

    const std::vector<Notification>& Scheduled() const { return scheduled_; }

private:
    std::filesystem::path file_;
    std::vector<NotificationChannel> channels_;
    std::vector<Notification> scheduled_;
};

}  // namespace platform
