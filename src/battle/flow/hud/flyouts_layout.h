#pragma once

#include "engine/scene/object.h"

class BattleProfileController;
class ChatDialogController;
class InBattleMessageController;

// What opens under a player's panel. `corner` is the panel's corner of the screen, and `inward` the direction from
// there to the middle: 1 or -1.
InBattleMessageController& AddChatBubbles(Object& corner, float inward);
ChatDialogController& AddChatMenu(Object& corner, float inward);
BattleProfileController& AddProfileCard(Object& corner, float inward);
