/*
 * Declares the builders that put a home dialog's window and component under a given root.
 */
#pragma once

class Object;

void BuildDialogMetalCollector(Object& root);
void BuildDialogIronMill(Object& root);
void BuildDialogNotEnoughResources(Object& root);
void BuildDialogNoMetalReward(Object& root);
void BuildDialogResetGifts(Object& root);
void BuildDialogChestSlotFull(Object& root);
