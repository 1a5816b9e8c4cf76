#pragma once

#include "ui/kit/place.h"

class NewSkinButton;
class SkinDisplayer;
class TankChanger;
class TankSkinSwitcher;
class WeeklySkinButton;

// The arrows and dots, about 260 by 56, working for that displayer.
TankSkinSwitcher& AddSkinSwitcher(Object& parent, kit::Place place, TankChanger& displayer);

// The reveal, hidden, on a screen of its own.
SkinDisplayer& AddSkinDisplayer(Object& scene);

// The shop's tiles. A place has the size of the poster: 1080, 530 or 346 by 300 for a new skin, 340 by 260 for a weekly
// one.
NewSkinButton& AddNewSkinButton(Object& parent, std::string name, kit::Place place);
WeeklySkinButton& AddWeeklySkinButton(Object& parent, std::string name, kit::Place place);

void BuildDialogBuySkin(Object& root);
