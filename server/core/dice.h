#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// The server's source of chance. With a seed it repeats itself exactly.
class Dice {
public:
    explicit Dice(std::optional<std::uint64_t> seed);

    int Between(int lowest, int highest);  // both included
    bool Chance(int percent);

    template <typename T>
    T Pick(const std::vector<T>& items) {
        return items.at(Between(0, std::max(static_cast<int>(items.size()) - 1, 0)));
    }

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        std::shuffle(items.begin(), items.end(), engine_);
    }

    // A text that nobody can guess. Without a seed it comes straight from the system, so the rolls that players
    // see give nothing away.
    std::string Token(int length, std::string_view alphabet = "0123456789ABCDEF");

private:
    bool seeded_;
    std::mt19937_64 engine_;
};

}  // namespace server
