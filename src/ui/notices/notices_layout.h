#pragma once

#include <string>

class Object;

void BuildDialogYesNo(Object& root);
void BuildDialogRating(Object& root);
void BuildDialogContactUs(Object& root);
void BuildMessageBox(Object& root);

// "DialogUpdateFeatures2011" and its like, one for each version that has notes.
void RegisterWhatsNewDialogs();
