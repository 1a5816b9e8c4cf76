#pragma once

#include "ui/kit/place.h"
#include "ui/kit/theme.h"

class Button;
class Label;
class ScrollView;

namespace kit {

// These keep their active children in order; rows and grids run in the reading direction.
Object& Row(Object& parent, Place place, float spacing = 16);
Object& Column(Object& parent, Place place, float spacing = 12);
Object& Grid(Object& parent, Place place, int columns, Vec2 cell, float spacing = 12);

// A clipped, scrolling area. Its content hangs from the top (or the left), and the owner sizes and fills it.
ScrollView& ScrollArea(Object& parent, Place place, bool horizontal = false);
// A scroll area whose content arranges and sizes itself.
ScrollView& ScrollColumn(Object& parent, Place place, float spacing = 8);

struct WindowStyle {
    Wording title = {};
    Tone tone = Tone::Primary;
    bool footer = true;
    bool closeButton = true;
    bool dark = false;  // a night-blue sheet in place of paper
    bool tabs = false;  // tabs stand where the title would be, so it shows no caption
};

struct WindowParts {
    Label& title;
    Object& body;    // the sheet above the footer: 60 narrower than the window, 120 lower, and 84 more with a footer
    Object& footer;  // a row for buttons
    ::Button* close;
};

// Makes `root` a window that pops up, with the state "HideDialog" for its way out.
WindowParts Window(Object& root, Vec2 size, const WindowStyle& style = {});
// Gives `root` the same entrance and exit without the frame, for boxes of another shape. It stops taps on its
// rectangle.
void PopUp(Object& root, Vec2 size);
// Makes `root` a speech bubble that pops out of the point where it stands, `gap` away from it: downwards where there is
// room, else upwards, and always within the screen. What it shows is placed from the bubble's middle.
void HangingBox(Object& root, Vec2 size, float gap = 0);

}  // namespace kit
