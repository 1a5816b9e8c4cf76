#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

class Object;
class Renderer;

// What a player can see and reach on the screen right now.
//
// A path is an object's name, after any of its ancestors' to narrow it down: "DialogYesNo/btnYes". "card#2" is the
// third visible one of that name.
namespace Sight {

std::vector<Object*> FindVisible(std::string_view path);
// A point at which a tap reaches the object, or nothing when it is covered, hidden or off the screen.
std::optional<Vec2> TapPoint(const Object& object);
// Where the controls are that a tap would reach.
std::vector<Vec2> Controls();
// The texts of the visible labels within the objects of that path, or on the whole screen.
std::vector<std::string> Texts(std::string_view path = {});
// A drawing that can be seen within `root`, where it lies on the screen: whole, and as far as its masks and the screen
// let it show.
struct Seen {
    const Renderer* renderer;
    Affine toScreen;
    Rect whole;
    Rect shown;
    bool masked;  // clipped by a mask, as in a scrolling list
    bool control;
};
std::vector<Seen> SeenWithin(const Object& root);
// Every visible control and label, one a line: name, place and text, and for a control whatever `aside` says of it.
// A control is named as the object that takes its taps, which may be an ancestor of what is drawn.
std::string Describe(const std::function<std::string(const Object&)>& aside = {});

}  // namespace Sight
