#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class Label;

// Pages through the avatars of the bundle on the device.
class AvatarTester final : public Component {
public:
    Ref<Button> btnPrev, btnNext;
    Ref<Label> txtAvatarId;
    Ref<Image> imgAvatar;
    int avatarId = 7;

    void Launch() override;

private:
    void Turn(int step);
};
