/*
 * Declares the builders of the tutorial's dialogs, each filling the root it is given.
 */
#pragma once

class Object;

void BuildDialogTutorialSelectAvatar(Object& root);
void BuildDialogTutorialAiming(Object& root);
void BuildDialogTutorialRecoverAmmo(Object& root);
void BuildDialogTutorialRage(Object& root);
void BuildDialogTutorialCompleteGift(Object& root);
