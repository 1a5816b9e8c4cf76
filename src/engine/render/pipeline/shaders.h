#pragma once

#include "engine/render/pipeline/draw_list.h"

// Compiles and links the GL program of a kind of shading. Throws when the driver refuses it.
unsigned BuildProgram(Shading shading);
