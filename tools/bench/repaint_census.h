#pragma once

// Which renderers make which tiles of the picture change from one drawn frame to the next, and how many pixels that
// repaints: in the idle main menu once its opening has played, and in the summary's bot battle. One line a renderer.
void PrintRepaintCensus();

// Of the same idle main menu: how many times over each repainted pixel is shaded by the list's triangles, a frame. A
// copy of a still picture beneath them is not shading.
double IdleMenuRepaintLayers();
