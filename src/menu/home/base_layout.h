#pragma once

#include "ui/kit/place.h"

class Building;
class Sprite;
class UIController;

// A place on a page, from the bottom left corner of the screen. The home base is never mirrored: the tutorial points
// at it.
inline kit::Place OnScreen(float x, float y, float width = 0, float height = 0) {
    return {x, y, width, height, Anchor::BottomLeft};
}

// The landscape, the buildings and the player's tank.
void AddHomeBase(Object& page, UIController& menu);

// The metal collector or the iron mill at its level, standing on the parent's origin.
void AddBuildingPicture(Object& parent, const Building& building);
// The same as still pictures.
Sprite CollectorPicture(int level);
Sprite MillPicture(int level);
