/*
 * Changes the sprite only when the avatar id differs from the last one shown; an id that is not
 * found keeps the old picture and is looked up again next frame.
 */
#include "menu/menu_avatar.h"

#include "core/state/shared_info.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "ui/widgets/avatars.h"

void MainMenuAvatarController::FrameStep() {
    const int avatarId = SharedInfo::profileData.AvatarId;
    const AvatarInfo* avatar = DLA_Avatars::Find(avatarId);
    if (!avatar || avatarId == lastAvatarId) return;
    object().Require<Image>().sprite = avatar->sprite;
    lastAvatarId = avatarId;
}
