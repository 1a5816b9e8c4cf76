/*
 * Loads the avatar bundle if it is there, then steps through the ids in a circle, hiding the
 * picture for an id without an avatar.
 */
#include "ui/developer/avatar_viewer.h"

#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "ui/downloads/asset_downloader.h"
#include "ui/widgets/avatars.h"

void AvatarTester::Launch() {
    if (const BundlePtr bundle = AssetDownloader::GetInstance().LoadAsset("avatars")) InstantiateAvatars(*bundle);
    Turn(0);
    btnPrev->onClick.Add(this, [this] { Turn(-1); });
    btnNext->onClick.Add(this, [this] { Turn(1); });
}

void AvatarTester::Turn(int step) {
    constexpr int kIds = 101;  // 0, which is nobody's, to 100
    // Adding `kIds` keeps the remainder from going negative: from 0, a step of -1 gives 100 % 101
    // = 100.
    avatarId = (avatarId + step + kIds) % kIds;
    txtAvatarId->text = std::to_string(avatarId);
    const AvatarInfo* avatar = DLA_Avatars::Find(avatarId);
    imgAvatar->SetEnabled(avatar != nullptr);
    if (avatar) imgAvatar->sprite = avatar->sprite;
}
