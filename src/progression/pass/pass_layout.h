#pragma once

#include "ui/kit/place.h"

class BattlePassController;
class Button;

// Fills the main menu's pass page. The caller gives the controller its two reveals.
BattlePassController& BuildPassPage(Object& page);
// "btnPass", with a `BattlePassMenuButton` on it.
Button& AddPassMenuButton(Object& parent, kit::Place place);

// "DialogBoxBattlePassDescription": how the pass works.
void BuildDialogPassDescription(Object& root);
// Says that last season's premium rewards needed the premium pass.
void BuildDialogHasNotPremium(Object& root);
