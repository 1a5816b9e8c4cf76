#pragma once

#include "garage/upgrade/stat_bars.h"
#include "ui/kit/place.h"

class Label;

// Four captioned bars, one under the other.
TankStatBars AddTankStatBars(Object& parent, kit::Place place);
// A small hollow with an icon, a caption and a number, which is given back.
Label& AddTankFact(Object& parent, kit::Place place, const char* icon, MessageId caption);
// Greys a price and strikes it through.
Label& AddOldPrice(Object& parent, kit::Place place, float size);

// Brings the long-lived level-up reveal, unless it is there already.
void AddTankUpdater(Object& scene);

void BuildDialogTankUpgrade(Object& root);
void BuildDialogBoxTankUpgradeDiscount(Object& root);
