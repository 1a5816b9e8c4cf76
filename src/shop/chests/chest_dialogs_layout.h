#pragma once

#include "engine/core/math.h"

class Dialog;
class Label;
class Object;
struct ChestSummary;

// What a chest may hold, filling the sheet of a window of this size, and the arena's badge under its picture.
inline constexpr Vec2 kChestSummaryWindow{780, 580};
ChestSummary AddChestSummary(Dialog& dialog, bool withTankCards);
Label& AddArenaBadge(Object& root);

void BuildDialogOpenChestSlot(Object& root);
void BuildDialogArenaChestInfo(Object& root);
void BuildDialogBoxChestInfo(Object& root);
void BuildDialogChestPreview(Object& root);
// Offers a chest for a video: yes is the OK action, no the cancel action.
void BuildDialogVideoChest(Object& root);
