#pragma once

#include "battle/flow/hud/players/medal_row.h"
#include "ui/kit/place.h"

// Every medal there is, hidden. The place is the middle of the row and the size of one medal.
MedalRow AddMedalRow(Object& parent, kit::Place place);
