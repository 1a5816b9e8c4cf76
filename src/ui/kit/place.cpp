/*
 * Turns places for the reading direction and makes the boxes that pieces are put in.
 */
#include "ui/kit/place.h"

namespace kit {

float Mirrored(float x) {
    return IsRightToLeft() ? x : -x;
}

Place Mirrored(Place place) {
    if (IsRightToLeft()) return place;
    // The anchor flips about the middle too: x -70 at anchor x 1 becomes 70 at 0.
    return {-place.x, place.y, place.width, place.height, {1 - place.anchor.x, place.anchor.y}};
}

Object& Box(Object& parent, std::string name, Place place) {
    return parent.AddChild(std::move(name))
        .Anchored(place.anchor)
        .At(place.x, place.y)
        .Sized(place.width, place.height);
}

}  // namespace kit
