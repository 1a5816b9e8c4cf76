#pragma once

#include <optional>

// How many threads software GL paints with. The driver reads its variable once, as it makes the GL context, so the
// count must fit the heaviest frame that the canvas will show: too few, and a frame that repaints the whole canvas
// comes late; too many, and each frame costs more, since every thread must wake, take its share and wait for the rest.
//
// The count for `cores` processors and a canvas of `canvasPixels`, or none where the player has set the variable to
// `playerSet` (any value, even an empty one, is the player's).
std::optional<int> DrawingThreads(const char* playerSet, int cores, long canvasPixels);

// Sets the variable, unless the player has, before the first GL context is made.
void ChooseDrawingThreads(long canvasPixels);
