#pragma once

#include "core/util/safe_int.h"
#include "engine/core/callback.h"
#include "engine/scene/object.h"

class Button;
class Image;
class Label;

// One face of the profile's strip: a tap wears it, or offers it for gems when it is not owned yet.
class SelectAvatarButton final : public Component {
public:
    Callback<int /*avatarId*/> Click;  // an owned face was tapped, or this one was just bought
    Callback<int /*avatarId*/> Buy;    // a face that is not owned was tapped
    int AvatarId = 0;
    bool IsSelected = false;
    bool ForBuy = false;
    SafeInt GemReq;

    Ref<Button> btn;
    Ref<Image> avatar;
    Ref<Object> SelectedSign;
    Ref<Object> buyPanel;
    Ref<Object> buyPanelP2;
    Ref<Label> txtPrice;

private:
    void Launch() override;
    void FrameStep() override;

    void ShowOwnership();
    void btn_Click();
    void Purchase();
};
