#pragma once

#include <string_view>

class Harness;

// Has the server count so many pass stars, as if the player had won them in battle.
void WinPassStars(Harness& game, int stars);
// Moves the clock to an hour into the next season, when its first ten steps are open.
void SkipToNextSeason(Harness& game);
// Moves the open season's strip until that tile stands in its middle.
void ScrollPassTo(Harness& game, std::string_view tile);
