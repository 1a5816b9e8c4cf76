#pragma once

#include "engine/render/draw_list.h"

// Compiles and links the GL program of a kind of shading. Throws when the driver refuses it.
unsigned BuildProgram(Shading shading);
