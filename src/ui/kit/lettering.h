#pragma once

#include "engine/text/text_format.h"
#include "ui/kit/place.h"

class Label;

// All lettering shrinks to fit its place.
namespace kit {

// The least size that lettering may shrink to on the screen: below it a Persian word's dots run together. A label's
// own shrinking stops only at half its size; tests/ui/every_dialog_test.cpp holds every dialog to this floor.
inline constexpr float kLeastTextSize = 14;

// Where a line sits in its place: `Start` is the right in Persian and the left in English, `End` the other side.
enum class Align { Centre, Start, End };

// White with an ink outline: headings, numbers, anything on colour or on a picture.
Label& Title(Object& parent, Place place, const Wording& text = {}, float size = 26, Align align = Align::Centre);
// One brown line, for paper.
Label& Note(Object& parent, Place place, const Wording& text = {}, float size = 22, Align align = Align::Centre);
// Brown and wrapped, for paper; set its colour to `palette::Mist` for a dark ground.
Label& Paragraph(Object& parent, Place place, const Wording& text = {}, float size = 22, Align align = Align::Centre);
// The same, filling its parent.
Label& Paragraph(Object& parent, const Wording& text = {});

}  // namespace kit
