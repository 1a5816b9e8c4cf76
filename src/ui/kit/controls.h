#pragma once

#include <vector>

#include "ui/kit/displays.h"

class Button;
class Dropdown;
class InputField;
class TabButton;
class Toggle;
class ToggleButton;

// Buttons squash while pressed and turn grey while not interactable. Scripts and tests tap them by their names.
namespace kit {

inline constexpr Place kButtonPlace{0, 0, 200, 72};

::Button& Button(Object& parent, std::string name, Tone tone, const Wording& caption, Place place = kButtonPlace);
// A caption with a picture before it.
::Button& SignedButton(Object& parent, std::string name, Tone tone, const Sprite& icon, const Wording& caption,
                       Place place);
// A square button with a picture, and a round one with a sign such as "kit/left".
::Button& IconButton(Object& parent, std::string name, Tone tone, const Sprite& icon, Place place);
::Button& RoundButton(Object& parent, std::string name, Tone tone, const Sprite& icon, Place place);
::Button& CloseButton(Object& parent, Place place);
// A button with nothing on it: whatever is added to its face is what the player presses.
::Button& BareButton(Object& parent, std::string name, Place place);

// The part of a kit button that squashes, and the label on it.
Object& FaceOf(const ::Button& button);
Label& CaptionOf(const ::Button& button);
// Repaints a square button.
void SetTone(const ::Button& button, Tone tone);

struct PriceButtonParts {
    ::Button& button;
    Label& amount;
    Image& icon;
};
PriceButtonParts PriceButton(Object& parent, std::string name, Tone tone, const Sprite& icon,
                             Place place = kButtonPlace);

// Stands on the top edge of a panel: gold while its `value` is set.
TabButton& Tab(Object& parent, std::string name, const Wording& caption, Place place);
// A sliding on-off switch, 96 by 48.
ToggleButton& Switch(Object& parent, std::string name, Place place);
Toggle& CheckBox(Object& parent, std::string name, Place place);
// A place higher than 80 gives a field that wraps.
InputField& Field(Object& parent, std::string name, Place place, const Wording& hint = {});
// Gives the same look to a field of another kind, on an object that already has its size.
void DressField(InputField& field, const Wording& hint = {});
::Dropdown& Dropdown(Object& parent, std::string name, Place place, const std::vector<std::string>& options);

}  // namespace kit
