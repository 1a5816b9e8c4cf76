#pragma once

#include "ui/kit/place.h"

class Image;
class Label;

struct AmmoCardParts {
    Object& root;
    Image& frame;
    Object& face;  // everything on the frame
    Image& picture;
    Label& level;
    Label& damage;
    Image& corner;  // on the top left: the element, or what the figure means
};

// An ammo's card, 111 by 148 at the scale 1, with nothing filled in.
AmmoCardParts AddAmmoCard(Object& parent, Vec2 position, float scale = 1, Vec2 anchor = Anchor::Centre);

// A lamp on a chain that sways in its own light.
void AddHangingLamp(Object& parent, Vec2 hook);
