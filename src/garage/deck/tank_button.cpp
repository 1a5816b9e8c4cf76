/*
 * Polls TankLevel each frame, redraws the name and picture when it differs from the last level
 * drawn, and reports a click with the current TankId.
 */
#include "garage/deck/tank_button.h"

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "menu/tank/canvas_tank.h"
#include "msg/deck.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

void SelectTankButton::Launch() {
    btnIcon->onClick.Add(this, [this] { ClickSelect(TankId); });
}

void SelectTankButton::FrameStep() {
    // lastLevel starts at -1, so level 1 is drawn on the first frame.
    if (std::exchange(lastLevel, TankLevel) == TankLevel) return;
    txtTankName->text = Text(msg::TankCalled, MessaageManager::GetTankName(TankId));
    tankChanger->TankId = TankId;
    tankChanger->level = TankLevel;
}
