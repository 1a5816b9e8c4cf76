#pragma once

#include "engine/render/pipeline/draw_list.h"

// Compiles and links the GL program of a kind of shading, for points that may have a grey other than 0 or for points
// that all have 0. Throws when the driver refuses it.
unsigned BuildProgram(Shading shading, bool greys);
// The program that copies a still picture, at its own size and with its texture unfiltered, pixel for pixel.
unsigned BuildCopyProgram();
