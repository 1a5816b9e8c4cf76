/*
 * Keeps a tank picture in step with the id and level set from outside, checking every frame. The
 * id is handled before the level, so a new picture gets its level in the same frame.
 */
#include "menu/tank/canvas_tank.h"

#include "engine/render/image.h"
#include "ui/tanks/tank_model.h"

void CanvasTankController::FrameStep() {
    level = std::clamp(level, 1, kTopTankLevel);
    for (const auto& part : parts) part->ReDraw(level);
}

void CanvasTankController::Paint(Color color, bool grey) {
    for (Image* image : object().GetAllInChildren<Image>()) {
        image->color = color;
        image->grey = grey;
    }
}

void CanvasTankChanger::FrameStep() {
    if (TankId != lastId) ReplacePicture();
    level = std::clamp(level, 1, kTopTankLevel);
    if (lastTank) lastTank->level = level;
}

void CanvasTankChanger::ReplacePicture() {
    if (lastTank) lastTank->object().Destroy();
    lastTank = nullptr;
    // Noted even for an id outside the list, which leaves the holder empty and is not tried again
    // each frame.
    lastId = TankId;
    if (TankId >= 1 && std::cmp_less_equal(TankId, AllTanks.size())) {
        lastTank = &Instantiate<CanvasTankController>(AllTanks[TankId - 1], object());
    }
}
