#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// How often a long test repeats itself: the sanitizers make every round several times slower.
constexpr int Rounds(int plain, int sanitized) {
    return kSanitized ? sanitized : plain;
}

// The same in every run, unless --gtest_random_seed=N asks for a search elsewhere.
inline std::uint32_t SearchSeed() {
    return GTEST_FLAG_GET(random_seed) + 1;
}
