#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"

// The colours of fire, smoke and magic.
namespace hue {

inline constexpr Color White{};
inline constexpr Color Yellow = Color::Hex(0xffe45c);
inline constexpr Color Amber = Color::Hex(0xffb62e);
inline constexpr Color Orange = Color::Hex(0xff7a1f);
inline constexpr Color Red = Color::Hex(0xf0352a);
inline constexpr Color Pink = Color::Hex(0xff7ac0);
inline constexpr Color Violet = Color::Hex(0xb06bff);
inline constexpr Color Blue = Color::Hex(0x3f9bff);
inline constexpr Color Cyan = Color::Hex(0x6fe6ff);
inline constexpr Color Teal = Color::Hex(0x3fe0c4);
inline constexpr Color Green = Color::Hex(0x7ddc3a);
inline constexpr Color Toxic = Color::Hex(0xc4f53c);
inline constexpr Color Sand = Color::Hex(0xd9a871);
inline constexpr Color Earth = Color::Hex(0x9a6138);
inline constexpr Color Stone = Color::Hex(0xb0a8a8);
inline constexpr Color Soot = Color::Hex(0x4a4450);

}  // namespace hue

// Makes `root` an effect: drawn over the battle, with its sound if it has one, and gone once that long has passed and
// its particles have played out.
void BeginEffect(Object& root, const char* sound = nullptr, float seconds = 1);
// One more layer of an effect, in front of those before it.
ParticleSystem& AddParticles(Object& parent, ParticleSettings settings);
