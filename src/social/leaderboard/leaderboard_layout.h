/*
 * Declares the function that builds the leaderboard dialog on a given root.
 */
#pragma once

class Object;

// "DialogLeaderboard".
void BuildDialogLeaderboard(Object& root);
