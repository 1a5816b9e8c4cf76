#pragma once

#include "engine/core/math.h"

class ClanChat;
class Object;

// Fills the main menu's clan page.
void BuildClanPage(Object& page);
// Fills the tab of the player's own clan. `screen` takes what must stay in view whatever page is shown.
ClanChat& BuildClanChat(Object& tab, Object& screen);

// A `ClanSearchRow` of a size.
void BuildClanRow(Object& root, Vec2 size);

void BuildDialogClanSearchSettings(Object& root);
void BuildDialogClanLocation(Object& root);
void BuildDialogSelectClanFlag(Object& root);
void BuildDialogClanSettings(Object& root);
void BuildDialogClanDetails(Object& root);
void BuildDialogClanMemberManage(Object& root);
void BuildDialogMemberInfo(Object& root);
void BuildDialogSendClanMessage(Object& root);
void BuildDialogNotValidAmmo(Object& root);
