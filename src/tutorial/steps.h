#pragma once

// The tutorial's steps, in the order they are played. The server keeps the player's step as this number.
namespace step {

inline constexpr int Unknown = 0;          // until the player's record arrives
inline constexpr int FirstBattle = 10;     // fought before the account exists
inline constexpr int BuildGarage = 20;     // the garage building is finished
inline constexpr int ChooseTank = 30;      // the first visit to the garage
inline constexpr int MovementBattle = 40;  // the deck, the timers and the joystick
inline constexpr int FirstChest = 50;
inline constexpr int RageBattle = 60;
inline constexpr int SecondChest = 70;
inline constexpr int AmmoUpgrade = 75;
inline constexpr int LastBattle = 80;
inline constexpr int ThirdChest = 85;
inline constexpr int MetalCollector = 87;
inline constexpr int Completion = 90;  // the farewell and its gift
inline constexpr int Finished = 95;

// What the server sends for an account that has no tutorial at all.
inline constexpr int None = -1;

}  // namespace step
