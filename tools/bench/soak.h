#pragma once

// Seeded play on the game clock, through the menu's screens and battles, and what memory and the engine hold meanwhile:
// the peak of each figure and its growth over the last ten minutes, one "name value" a line.
void PrintSoak(double gameMinutes = 60);
