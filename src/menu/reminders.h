#pragma once

#include <map>
#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

// Gathers reminders while the game is open, and hands them to the device when the player leaves. It outlives scenes.
class NotificationManager final : public Component {
public:
    static inline Ref<NotificationManager> instance;

    struct NotificationClass {
        DateTime NotificationTime;
        std::string title;
        std::string message;
        std::uint32_t bgColor = 0;
    };

    static constexpr std::uint32_t kRed = 0xff0000ff;

    // Replaces the reminder of that id.
    void SetNotification(int id, int delaySeconds, std::string title, std::string message, std::uint32_t color = kRed);
    // Takes back what the device holds. The reminders themselves stay.
    void ClearNotifications();
    // Hands over all but those that are nearly due or would wake the player.
    void Notifications();

private:
    void Setup() override;
    void Paused(bool paused) override;
    void Quitting() override { Notifications(); }

    std::map<int, NotificationClass> notifications;
};
