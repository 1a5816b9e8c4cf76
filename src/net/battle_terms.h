#pragma once

// What the game, the server inside it and the tests agree on about a battle's turns. The game counts every phase down
// on a clock of its own; the server cannot see that clock, so it waits for each phase's report a margin longer before
// it goes on without it. To change a phase, change its line here and its row in docs/battle.md: nothing else names it.
namespace terms {

// The game's clocks, in seconds.
inline constexpr int kStartingSeconds = 5;      // the entrance, from the server's start to the first Move
inline constexpr int kMoveSeconds = 7;          // or until the fuel runs out
inline constexpr int kTargetSeconds = 15;       // or until Fire
inline constexpr int kShotSeconds = 15;         // what the dial counts down from while the shells fly
inline constexpr int kShortestShotSeconds = 3;  // and after that, for as long as a shell is about

// How much longer the server waits for a report, in seconds. A missing place forfeits the battle, a missing aim is a
// turn without a shot; the shot is given a long flight besides the dial.
inline constexpr int kMoveMarginSeconds = 13;
inline constexpr int kTargetMarginSeconds = 5;
inline constexpr int kLongestShotSeconds = 30;
inline constexpr int kShotMarginSeconds = 15;
inline constexpr int kGroundReportSeconds = 15;  // the ground that both report after the shot

// A report that is not answered goes again after so many seconds, and once a phase is overdue by more than
// kOverdueSeconds the dial says that the other side is awaited.
inline constexpr float kRepeatSeconds = 1;
inline constexpr float kOverdueSeconds = 2;

// The id of the rage card and its shot, which has no row in the ammo table.
inline constexpr int kRageAmmoId = 1000;

// The battle is decided on points after this turn. The stars are for wearing the enemy down below these percentages of
// its health, and the third for destroying it.
inline constexpr int kLastTurn = 12;
inline constexpr float kFirstStarBelowPercent = 66;
inline constexpr float kSecondStarBelowPercent = 33;

}  // namespace terms
