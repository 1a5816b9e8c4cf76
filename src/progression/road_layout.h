#pragma once

#include "ui/kit/place.h"

class ScrollView;

// A road that scrolls sideways and is seen through the whole of `place`. Its ends come to rest `left` and `right`
// inside that, which leaves room for what stands on its first and last point.
ScrollView& AddRoad(Object& parent, kit::Place place, float left, float right);

// Confetti: one burst from a point whenever the object becomes active, and a steady fall from a line.
Object& AddConfettiBurst(Object& parent, Vec2 at, int count, float speed);
Object& AddConfettiFall(Object& parent, kit::Place line, float rate);
