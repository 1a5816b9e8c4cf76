/*
 * Declares the builders, one for each dialog of the settings menu.
 */
#pragma once

class Object;

void BuildDialogSubMenu(Object& root);
void BuildDialogSettings(Object& root);
void BuildDialogLanguage(Object& root);
