/*
 * Masks a new value with a freshly drawn offset, and divides on the plain values.
 */
#include "core/util/safe_int.h"

#include <stdexcept>

#include "core/util/mask.h"

// Needs offset_ declared before val_, as members are initialised in that order.
SafeInt::SafeInt(int value) : offset_(DrawMask()), val_(static_cast<std::uint32_t>(value) + offset_) {}

std::string SafeInt::ToString() const {
    return std::to_string(Get());
}

SafeInt SafeInt::operator/(SafeInt divisor) const {
    if (divisor == 0) throw std::domain_error("a masked number was divided by zero");
    // In 64 bits, the lowest int divided by -1 does not overflow; Wrapped brings it back to the
    // lowest int.
    return Wrapped(std::int64_t{Get()} / divisor.Get());
}
