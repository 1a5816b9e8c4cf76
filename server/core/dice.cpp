/*
 * With a seed, rolls and tokens draw from one engine, so each result depends on the calls made
 * before it.
 */
#include "server/core/dice.h"

namespace server {

Dice::Dice(std::optional<std::uint64_t> seed)
    : seeded_(seed.has_value()), engine_(seed ? *seed : std::random_device{}()) {}

int Dice::Between(int lowest, int highest) {
    return std::uniform_int_distribution{lowest, highest}(engine_);
}

bool Dice::Chance(int percent) {
    // A percent of 0 never passes and 100 always does; 30 passes on rolls 1 to 30.
    return Between(1, 100) <= percent;
}

std::string Dice::Token(int length, std::string_view alphabet) {
    std::random_device entropy;
    std::uniform_int_distribution<std::size_t> letter{0, alphabet.size() - 1};
    std::string token;
    for (int i = 0; i < length; ++i) token += alphabet[seeded_ ? letter(engine_) : letter(entropy)];
    return token;
}

}  // namespace server
