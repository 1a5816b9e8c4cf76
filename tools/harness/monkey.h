#pragma once

#include <cstdint>

class Harness;

// Makes that many random taps, drags, back keys, keystrokes and waits, and starts the game again if one of them quits
// it. Throws when it seems trapped: a long time has passed without a sight of the main menu or a step in the tutorial.
void RunMonkey(Harness& game, int actions, std::uint64_t seed);
