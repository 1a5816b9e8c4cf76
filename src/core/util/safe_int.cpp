#include "core/util/safe_int.h"

#include <random>
#include <stdexcept>

namespace {

constexpr std::uint32_t kLowestOffset = 100;
constexpr std::uint32_t kHighestOffset = 499;

// Masks have a source of their own: drawing them from the game's would shift every seeded battle.
std::uint32_t DrawOffset() {
    static std::minstd_rand source{std::random_device{}()};
    return std::uniform_int_distribution{kLowestOffset, kHighestOffset}(source);
}

}  // namespace

SafeInt::SafeInt(int value) : offset_(DrawOffset()), val_(static_cast<std::uint32_t>(value) + offset_) {}

std::string SafeInt::ToString() const {
    return std::to_string(Get());
}

SafeInt SafeInt::operator/(SafeInt divisor) const {
    if (divisor == 0) throw std::domain_error("a masked number was divided by zero");
    return Wrapped(std::int64_t{Get()} / divisor.Get());
}
