/*
 * Declares the builders that give a root object its offer dialog, with window, controls and filled
 * fields.
 */
#pragma once

class Object;

void BuildDialogShopStuff(Object& root);
void BuildDialogShopStuffChest(Object& root);
void BuildDialogShopChestPreview(Object& root);
void BuildDialogBuyHalfPriceChest(Object& root);
void BuildDialogHalfPriceAmmo(Object& root);
void BuildDialogVideoAmmo(Object& root);
// What a video pack may hold.
void BuildDialogBoxShopVideoPack(Object& root);
