#pragma once

// Everything a layout is built from. docs/content.md walks through a dialog.

#include "engine/animation/animator.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/arrangement.h"
#include "engine/ui/button.h"
#include "engine/ui/tap_area.h"
#include "ui/kit/clips.h"
#include "ui/kit/containers.h"
#include "ui/kit/controls.h"
#include "ui/kit/displays.h"
#include "ui/kit/lettering.h"
#include "ui/kit/surfaces.h"
