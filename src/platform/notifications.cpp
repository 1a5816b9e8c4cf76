/*
 * Keeps reminders in memory and appends each to a text file as one tab-separated line. Schedule
 * accepts only a channel id that RegisterChannel has already been given.
 */
#include "platform/notifications.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace platform {

Notifications::Notifications(std::filesystem::path file) : file_(std::move(file)) {}

void Notifications::RegisterChannel(NotificationChannel channel) {
    // A channel registered again under the same id replaces the earlier one, so ids stay unique.
    std::erase_if(channels_, [&](const NotificationChannel& known) { return known.id == channel.id; });
    channels_.push_back(std::move(channel));
}

void Notifications::Schedule(Notification notification) {
    if (std::ranges::count(channels_, notification.channelId, &NotificationChannel::id) == 0) {
        throw std::invalid_argument("No notification channel " + notification.channelId);
    }
    std::string line =
        fmt::format("{}\t{}\t{}\t#{:08x}\t{}\t{}", Timestamp(notification.fireTime), notification.channelId,
                    notification.smallIcon, notification.color, notification.title, notification.text);
    // A line break in a title or text would split one reminder over two lines.
    std::ranges::replace(line, '\n', ' ');
    std::ofstream(file_, std::ios::app) << line << '\n';
    scheduled_.push_back(std::move(notification));
}

void Notifications::CancelAll() {
    scheduled_.clear();
    std::error_code ignored;
    // scheduled_ starts empty in each run, so only deleting the file reaches older lines.
    std::filesystem::remove(file_, ignored);
}

}  // namespace platform
