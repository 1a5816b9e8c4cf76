#pragma once

#include "ui/kit/place.h"
#include "ui/kit/theme.h"

class Image;
class Label;

namespace kit {

// A canvas: the whole screen, on a sorting layer. Places in it are measured from the middle of the screen.
Object& Screen(Object& parent, std::string name, int sortingLayer = layer::Screen);
// A child that fills its parent.
Object& Page(Object& parent, std::string name);

// The night-blue sunburst, filling its parent.
Image& Backdrop(Object& parent);
// Darkens whatever lies behind its parent, and stops the taps on it.
Image& Veil(Object& parent, float opacity = 0.6f);

// A picture that keeps its shape, as large as fits; at its own size when the place has none.
Image& Picture(Object& parent, const Sprite& sprite, Place place = {});
// A picture stretched over its place: "kit/paper", "kit/night", "kit/well" (a dark hollow), "kit/inset" (a hollow in
// paper), "kit/row" (a card on paper), "kit/bubble", and the white, tintable "kit/rounded", "kit/outline", "kit/fade".
Image& Panel(Object& parent, const Sprite& sprite, Place place);
// A raised slab in a tone.
Image& Tile(Object& parent, Tone tone, Place place);

// A soft light, and slowly turning rays, to stand behind something precious.
Image& Glow(Object& parent, Place place, Color color = palette::White);
Image& Rays(Object& parent, Place place, Color color = palette::Yellow);

// A heading on a banner with folded ends.
Label& Ribbon(Object& parent, Tone tone, Place place, const Wording& text = {});

// A speech bubble whose tail lies on the edge nearest to `tail`, a point measured from the bubble's middle.
Object& Bubble(Object& parent, Place place, Vec2 tail);

}  // namespace kit
