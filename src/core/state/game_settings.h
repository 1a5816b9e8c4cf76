#pragma once

#include <string>

#include "core/util/safe_int.h"

// The client's own settings: its fixed tuning, the player's switches, and whatever a distributor would change.
struct GameSettings {
    int MaxTankPower = 110;
    SafeInt BulletShotPower = 37000;  // the force factor of every launch

    bool PlayMusic = true;
    bool PlaySFX = true;
    bool PlayDialogs = true;
    bool ActiveNotifications = true;
    bool ActiveVibration = true;

    int MajorVersion = 2011;
    int MinorVersion = -1;        // of the server tables in memory
    bool ForeignVersion = false;  // offers the international list of clan locations

    std::string DefaultHost = "127.0.0.1:3000";
    std::string TelegramAddress = "https://craterline.example/channel";
    std::string InstagramAddress = "https://craterline.example/photos";
    std::string SupportTelegramAddress = "https://craterline.example/support";
    std::string WebsiteAddress = "https://craterline.example";
    std::string SupportWhatsapp = "https://craterline.example/support/chat";
    std::string PackageAddress = "https://craterline.example/download";  // where a newer client is found
    std::string AttributionAppId = "craterlinetanks";

    // For developers.
    std::string DeveloperMarkerFile = "selvaract.txt";  // in the data folder, it opens the server selection at start
    std::string TestPictureAddress = "https://craterline.example/test.png";
    std::string TestEmail = "tester@craterline.example";
};
