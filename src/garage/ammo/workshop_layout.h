/*
 * Builders that fill a given object with the workshop or one of its dialogs.
 */
#pragma once

class Object;

void BuildAmmoShopScene(Object& scene);
void BuildDialogUpdateResources(Object& root);
void BuildDialogAcceptBuyAmmo(Object& root);
