/*
 * Fetches another player's profile and fills the shared sheet with it. The callback is bound
 * before the repeated request starts, and the first answer stops the repeating.
 */
#include "social/profile/other_profile.h"

#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "ui/pictures.h"

void DialogProfileOtherPlayers::initial(std::string displayId, std::string playerId) {
    _displayId = std::move(displayId);
    _playerId = std::move(playerId);
    client().clanProfileComplete.Bind(this, &DialogProfileOtherPlayers::RequesClanProfileComplete);
    // Starts at once and repeats every second. CancelInvoke finds the repetition by this name, so
    // the two strings must match.
    InvokeRepeating("RequestBattleProfile", 0, 1, &DialogProfileOtherPlayers::RequestBattleProfile);
}

void DialogProfileOtherPlayers::RequestBattleProfile() {
    client().ClanProfile(_displayId, _playerId);
}

void DialogProfileOtherPlayers::RequesClanProfileComplete(const C_BotProfile& profile) {
    CancelInvoke("RequestBattleProfile");
    loading->SetActive(false);
    imgAvatar->sprite = AvatarPicture(profile.Avatar);
    imgFlag->object().SetActive(profile.ClanFlag > 0);
    // The profile brings XP, and the level is worked out from the cached building levels.
    Fill(profile, SharedInfo::cache.biuldingLevels.XPLevelOf(profile.XP));
}
