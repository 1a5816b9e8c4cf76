#pragma once

// Plays the real game and prints its figures, one "name value" a line.
void PrintSummary();

// What the summary times in a process of its own: everything up to the first picture.
void ShowFirstFrame();
