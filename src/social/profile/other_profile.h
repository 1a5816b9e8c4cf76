#pragma once

#include "social/profile/profile_sheet.h"

// Another player's public profile. It asks for it every second until it comes.
class DialogProfileOtherPlayers final : public ProfileSheet {
public:
    Ref<Object> loading;

    // The player id may be empty.
    void initial(std::string displayId, std::string playerId);

private:
    void RequestBattleProfile();
    void RequesClanProfileComplete(const C_BotProfile& profile);

    std::string _displayId;
    std::string _playerId;
};
