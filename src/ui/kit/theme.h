#pragma once

#include <string_view>

#include "engine/core/math.h"

class Sprite;

// The colour of a button, frame or bar, by what it means.
enum class Tone { Confirm, Gold, Danger, Primary, Special, Neutral, Dark };

namespace palette {
inline constexpr Color Ink = Color::Hex(0x1d1b2f);
inline constexpr Color Night = Color::Hex(0x3b4570);
inline constexpr Color Cream = Color::Hex(0xfff6e0);
inline constexpr Color Blue = Color::Hex(0x2a73d9);
inline constexpr Color Green = Color::Hex(0x4fae2c);
inline constexpr Color Orange = Color::Hex(0xf59b1c);
inline constexpr Color Red = Color::Hex(0xd9342f);
inline constexpr Color Violet = Color::Hex(0x7a3fd6);
inline constexpr Color Steel = Color::Hex(0x8494ad);

// The lit ends of the gradients, for lettering and glows on dark ground.
inline constexpr Color Sky = Color::Hex(0x5cc2ff);
inline constexpr Color Lime = Color::Hex(0x9be04a);
inline constexpr Color Yellow = Color::Hex(0xffdc52);
inline constexpr Color Coral = Color::Hex(0xff7a5c);
inline constexpr Color Lilac = Color::Hex(0xc48bff);
inline constexpr Color Mist = Color::Hex(0xdfe8f2);

// Lettering on paper.
inline constexpr Color Brown = Color::Hex(0x5a3a22);
inline constexpr Color Tan = Color::Hex(0x9a7748);

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{1, 1, 1, 0};
}  // namespace palette

// The sorting layers, from back to front. The battlefield's own lie between -99 and 99.
namespace layer {
inline constexpr int Screen = 100;
inline constexpr int ResourceBar = 200;
inline constexpr int Dialog = 300;
inline constexpr int Reveal = 400;
inline constexpr int FlyingIcons = 450;
inline constexpr int Tutorial = 500;
inline constexpr int Door = 600;
inline constexpr int AboveDoor = 650;
inline constexpr int Video = 700;
inline constexpr int CrossFade = 750;
inline constexpr int Network = 800;
inline constexpr int Toast = 900;
}  // namespace layer

namespace kit {

// One of the kit's surfaces in a tone: "button", "round", "frame", "tile", "bar", "tag", "tab" or "ribbon".
Sprite Surface(std::string_view shape, Tone tone);

}  // namespace kit
