/*
 * Declares the function that builds the arena carousel under a given root.
 */
#pragma once

class Object;

// "DialogArena".
void BuildDialogArena(Object& root);
