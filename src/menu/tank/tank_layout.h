#pragma once

#include <string>

class CanvasTankChanger;
class InMenuTankController;
class Object;

// A tank's model, about 400 wide and 250 high, standing on its parent's origin and idling. Null when that tank or skin
// is not on the device. Its root's animator, which rests by default, has the states "InMenuTankIn", "InMenuTankOut" and
// the same with "ToRight". With its bool "IsUpgrade" it waits out of sight for the trigger "UpgradeEnter", and leaves
// at "UpgradeFadeout".
InMenuTankController* AddMenuTank(Object& parent, int tankId, const std::string& skin = {}, int level = 1);

// Makes an object show a tank's picture, about 200 by 130, around its middle.
CanvasTankChanger& AddCanvasTank(Object& holder);
