#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

// Letters and digits are their lower-case characters: `Key{'x'}`. Escape is the back key.
enum class Key : int { Backspace = 8, Enter = 13, Escape = 27, Space = 32, Left = 256, Right, Up, Down };

// The pointer and the keyboard as they stand in this frame. Positions are on the canvas.
namespace Input {

Vec2 PointerPosition();
Vec2 PointerDelta();
bool IsPointerDown();
bool PointerWentDown();
bool PointerWentUp();
// Notches of the mouse wheel; away from the player is positive.
float Wheel();

bool WentDown(Key key);
const std::string& TypedText();

struct PointerMoved {
    Vec2 position;
};
struct PointerPressed {
    bool down;
};
struct WheelTurned {
    float notches;
};
struct KeyPressed {
    Key key;
    bool down;
};
struct TextTyped {
    std::string text;
};
using Event = std::variant<PointerMoved, PointerPressed, WheelTurned, KeyPressed, TextTyped>;

// Queues what the window, or a script, reports.
void Feed(Event event);
// Takes in the queue up to its next press or release, so that no frame misses one, however quick the click.
void BeginFrame();

}  // namespace Input
