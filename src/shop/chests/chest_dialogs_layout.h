#pragma once

class Object;

void BuildDialogOpenChestSlot(Object& root);
void BuildDialogArenaChestInfo(Object& root);
void BuildDialogBoxChestInfo(Object& root);
void BuildDialogChestPreview(Object& root);
// Offers a chest for a video: yes is the OK action, no the cancel action.
void BuildDialogVideoChest(Object& root);
