#pragma once

class Object;

// "DialogProfile" and "DialogProfileOtherPlayers".
void BuildDialogProfile(Object& root);
void BuildDialogOtherProfile(Object& root);
