#pragma once

#include "engine/core/callback.h"
#include "engine/scene/object.h"

class Button;
class Image;
class Label;

// A tile that offers a tank for metal or gems, or names the XP level that it waits for.
class BuyTankButton final : public Component {
public:
    int TankId = 0;
    int MetalReq = 0;
    int GemReq = 0;
    int LevelReq = 0;
    Callback<int /*tankId*/> ClickIcon;

    Ref<Button> btnIcon;
    Ref<Image> frame, Icon;
    Ref<Object> MetalIcon, GemIcon;
    Ref<Label> txtMetalRes, txtGemRes, txtLevelReq;

private:
    void Launch() override;
    void FrameStep() override;

    int lastId = -1;
};
