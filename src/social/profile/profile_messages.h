#pragma once

#include <vector>

#include "core/protocol/message_family.h"

struct C_Avatar;
struct C_BotProfile;
struct C_Profile;

// The player's own profile, other players' profiles, and the avatars.
class ProfileMessages : public virtual MessageFamily {
public:
    bool RequestProfile();
    bool ClanProfile(std::string_view displayId, std::string_view playerId);  // by the player id when there is one
    bool RequestAvailableAvatars();
    bool RequestPlayerAvatar();
    bool BuyAvatar(int avatarId, bool byGem);
    bool ChangePlayerAvatar(int avatarId);  // never answered

    Callback<const C_Profile&> requestProfileComplete;
    Callback<const C_BotProfile&> clanProfileComplete;
    Callback<const std::vector<C_Avatar>&> RequestAvailableAvatarsComplete;
    Callback<const std::vector<int>& /*ownedAvatarIds*/> requestPlayerAvatarComplete;
    Callback<int /*avatarId*/> buyAvatarComplete;

protected:
    void RegisterProfileEvents();
};
