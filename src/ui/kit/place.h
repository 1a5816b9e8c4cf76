#pragma once

#include <string>

#include "engine/scene/object.h"
#include "ui/text/text.h"

namespace kit {

// Where a piece goes in its parent: the centre, measured from the anchor, and the size. `{0, -120, 200, 64}`.
struct Place {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    Vec2 anchor = Anchor::Centre;
};

// Layouts are drawn for Persian, from right to left. These give the same place or x there, and the mirror image in
// English.
Place Mirrored(Place place);
float Mirrored(float x);

// A text for a layout: a message, or a string as it stands.
struct Wording {
    Wording() = default;
    Wording(MessageId id) : text(Text(id)) {}
    Wording(std::string plain) : text(std::move(plain)) {}
    Wording(const char* plain) : text(plain) {}

    std::string text;
};

// An empty object at a place, to hold other pieces.
Object& Box(Object& parent, std::string name, Place place = {});

}  // namespace kit
