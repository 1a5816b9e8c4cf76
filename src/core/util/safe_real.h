#pragma once

#include <compare>
#include <concepts>

#include "core/util/mask.h"

// A fraction that is masked as SafeInt masks a whole number. The mask costs it the last digits of a small value.
template <std::floating_point Real>
class SafeReal {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): a plain number is masked wherever one is stored
    SafeReal(Real value = 0) : offset_(static_cast<Real>(DrawMask())), val_(value + offset_) {}

    Real Get() const { return val_ - offset_; }
    void Set(Real value) { val_ = value + offset_; }
    void Dispose() { val_ = offset_ = 0; }

    SafeReal operator+(SafeReal other) const { return Get() + other.Get(); }
    SafeReal operator-(SafeReal other) const { return Get() - other.Get(); }
    SafeReal operator*(SafeReal other) const { return Get() * other.Get(); }
    SafeReal operator/(SafeReal divisor) const { return Get() / divisor.Get(); }
    SafeReal& operator++() { return *this = *this + 1; }
    SafeReal& operator--() { return *this = *this - 1; }

    bool operator==(const SafeReal& other) const { return Get() == other.Get(); }
    std::partial_ordering operator<=>(const SafeReal& other) const { return Get() <=> other.Get(); }

private:
    Real offset_;
    Real val_;
};

using SafeFloat = SafeReal<float>;
using SafeDouble = SafeReal<double>;
