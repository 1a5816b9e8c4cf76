#pragma once

#include "ui/kit/place.h"
#include "ui/kit/theme.h"

class Image;
class Label;

namespace kit {

struct BarParts {
    Object& root;
    Image& fill;  // show progress with its `fillAmount`
    Label& text;
};
BarParts Bar(Object& parent, Tone tone, Place place);

struct AmountParts {
    Object& root;
    Label& text;
    Image& icon;
};
// A number with its icon beside it, centred together however long the number grows.
AmountParts Amount(Object& parent, const Sprite& icon, Place place, const Wording& text = {});
// A number in a dark pill with a large icon over its left end, as on the resource bar.
AmountParts Counter(Object& parent, const Sprite& icon, Place place, const Wording& text = {});

struct BadgeParts {
    Object& root;
    Label& text;
};
// A round marker with a number; in a place wider than high, a pill with a word.
BadgeParts Badge(Object& parent, Tone tone, Place place, const Wording& text = {});

struct CardParts {
    Object& root;
    Image& frame;  // another tone is `Surface("tile", tone)`
    Image& picture;
    Label& caption;
    BadgeParts badge;  // on the top left corner
};
// A card as the kit draws it at 108 by 148, in any size.
CardParts Card(Object& parent, Tone tone, Place place);

// A turning ring for waits.
Object& Spinner(Object& parent, Place place);

}  // namespace kit
