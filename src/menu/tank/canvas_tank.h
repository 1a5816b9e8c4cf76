#pragma once

#include <vector>

#include "menu/tank/tank_part.h"

class Image;

// A tank as a picture on a button.
class CanvasTankController final : public Component {
public:
    int TankId = 1;
    int level = 1;
    std::vector<Ref<CanvasTankPartController>> parts;

    void ReDraw(int newLevel) { level = newLevel; }
    void SetGrayMaterial() { Paint(kDimmedTank, true); }
    void SetNormalMaterial() { Paint({}, false); }

    void FrameStep() override;

private:
    void Paint(Color color, bool grey);
};

// Holds the picture of whichever tank and level its owner sets. `AddCanvasTank` makes one.
class CanvasTankChanger final : public Component {
public:
    int TankId = 1;
    int level = 1;
    std::vector<Template> AllTanks;  // entry 0 is tank 1
    Ref<CanvasTankController> lastTank;

    void FrameStep() override;

private:
    void ReplacePicture();

    int lastId = -1;
};
