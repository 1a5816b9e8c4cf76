#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "social/profile/profile_records.h"
#include "ui/dialogs/dialog.h"

class Image;

// An avatar with its price. One that costs metal can be had for its gem price when the metal is short.
class ButAvatarButton final : public Component {
public:
    int AvatarId = 0;
    int MetalReq = 0;
    int GemReq = 0;
    Callback<int /*avatarId, or -1 when it cannot be paid*/> Click;

    Ref<Button> btn;
    Ref<Image> img;
    Ref<Label> txtvalue;
    Ref<Image> priceIcon;

private:
    void Launch() override;
    void Tapped();
};

// A row of the avatars that the player lacks. The opener buys `BuyAvatarId` in its OK action.
class DialogBuyAvatar final : public Dialog {
public:
    std::vector<C_Avatar> allAvatars;
    std::vector<int> myAvatars;
    int BuyAvatarId = 0;

    Template BuyAvatarButtonPrefab;
    Ref<Object> panel;

private:
    void Launch() override;
    void btnBuy_Click(int avatarId);
};

void BuildDialogBuyAvatar(Object& root);
