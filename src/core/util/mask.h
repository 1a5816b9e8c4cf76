#pragma once

#include <random>

// What a masked number adds to its value. Masks have a source of their own: drawing them from the game's would shift
// every seeded battle.
inline int DrawMask() {
    constexpr int kLowest = 100;
    constexpr int kHighest = 499;
    static std::minstd_rand source{std::random_device{}()};
    return std::uniform_int_distribution{kLowest, kHighest}(source);
}
