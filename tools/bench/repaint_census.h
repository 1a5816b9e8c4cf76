#pragma once

// Which renderers make which tiles of the picture change from one drawn frame to the next, and how many pixels that
// repaints: in the idle main menu once its opening has played, and in the summary's bot battle. One line a renderer.
void PrintRepaintCensus();
