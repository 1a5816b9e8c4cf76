/*
 * Declares the builders of the garage scene and its story dialogs.
 */
#pragma once

class Object;

void BuildGarageScene(Object& scene);

void BuildDialogTankInfo(Object& root);
void BuildDialogCharacterInfo(Object& root);
