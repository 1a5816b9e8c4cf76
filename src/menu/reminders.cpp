/*
 * Keeps reminders in a map by id and turns them into device notifications when the game is paused
 * or quits. On return the device's list is cancelled while the map stays, so the next pause
 * schedules again from the same entries.
 */
#include "menu/reminders.h"

#include "core/state/shared_info.h"
#include "engine/core/time.h"
#include "engine/scene/sole_instance.h"
#include "platform/services.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* notificationChannelId = "zelvChannelId";
constexpr const char* notificationChannelName = "zelvChannelName";
constexpr const char* notificationChannelDescription = "zelvNotificationDescription";
constexpr const char* kSmallIcon = "icon_0";

constexpr auto kShortestDelay = 300s;
constexpr int kMorningHour = 9;
constexpr int kNightHour = 23;

bool IsAtNight(DateTime time) {
    const int hour = ToLocalCalendar(time).hour;
    return hour >= kNightHour || hour < kMorningHour;
}

}  // namespace

void NotificationManager::Setup() {
    if (!BecomeSoleInstance(*this)) return;
    platform::Device().notifications.RegisterChannel({notificationChannelId, notificationChannelName,
                                                      platform::NotificationChannel::Importance::High,
                                                      notificationChannelDescription});
}

void NotificationManager::SetNotification(int id, int delaySeconds, std::string title, std::string message,
                                          std::uint32_t color) {
    // The due time is stored, not the delay, so time spent in the game counts. A reminder set for
    // 7200 seconds and handed over 1800 seconds later is scheduled 5400 seconds ahead.
    notifications[id] = {Time::Wall() + std::chrono::seconds(delaySeconds), std::move(title), std::move(message),
                         color};
}

void NotificationManager::ClearNotifications() {
    platform::Device().notifications.CancelAll();
}

void NotificationManager::Paused(bool paused) {
    if (paused) {
        Notifications();
    } else if (!notifications.empty()) {
        ClearNotifications();
    }
}

void NotificationManager::Notifications() {
    if (notifications.empty()) return;
    // Clearing first keeps a pause followed by quitting from scheduling everything twice. It also
    // comes before the settings check, so switching notifications off removes those already
    // scheduled.
    ClearNotifications();
    if (!SharedInfo::settings.ActiveNotifications) return;

    const DateTime now = Time::Wall();
    for (const auto& [id, reminder] : notifications) {
        const auto delay = std::chrono::duration_cast<std::chrono::seconds>(reminder.NotificationTime - now);
        // Entries whose time has passed have a negative delay and are dropped here too. By local
        // time 22:59 is allowed, 23:00 and 8:59 are not, and 9:00 is again.
        if (delay < kShortestDelay || IsAtNight(now + std::chrono::floor<std::chrono::minutes>(delay))) continue;
        platform::Device().notifications.Schedule(
            {reminder.title, reminder.message, now + delay, kSmallIcon, reminder.bgColor, notificationChannelId});
    }
}
