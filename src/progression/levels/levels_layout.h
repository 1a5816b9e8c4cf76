#pragma once

class Object;
class XPLevelupController;

// "DialogXPLevels".
void BuildDialogXPLevels(Object& root);
// The level-up popup, hidden, on a screen of its own.
XPLevelupController& AddLevelUpPopup(Object& parent);
