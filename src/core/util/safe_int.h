#pragma once

#include <compare>
#include <cstdint>
#include <string>

// An integer that never sits in memory as its plain value, so that a memory scanner cannot find and edit the
// player's metal, gems or tank statistics. Arithmetic wraps.
class SafeInt {
public:
    SafeInt(int value = 0);  // NOLINT(google-explicit-constructor): a plain number is masked wherever one is stored

    int Get() const { return static_cast<int>(val_ - offset_); }
    void Set(int value) { val_ = static_cast<std::uint32_t>(value) + offset_; }
    void Dispose() { val_ = offset_ = 0; }
    std::string ToString() const;

    SafeInt operator+(SafeInt other) const { return Wrapped(std::int64_t{Get()} + other.Get()); }
    SafeInt operator-(SafeInt other) const { return Wrapped(std::int64_t{Get()} - other.Get()); }
    SafeInt operator*(SafeInt other) const { return Wrapped(std::int64_t{Get()} * other.Get()); }
    SafeInt operator/(SafeInt divisor) const;  // throws on 0
    SafeInt& operator+=(SafeInt other) { return *this = *this + other; }
    SafeInt& operator-=(SafeInt other) { return *this = *this - other; }
    SafeInt& operator++() { return *this += 1; }
    SafeInt& operator--() { return *this -= 1; }

    bool operator==(const SafeInt& other) const { return Get() == other.Get(); }
    bool operator==(int other) const { return Get() == other; }
    std::strong_ordering operator<=>(const SafeInt& other) const { return Get() <=> other.Get(); }
    std::strong_ordering operator<=>(int other) const { return Get() <=> other; }

private:
    static SafeInt Wrapped(std::int64_t value) { return static_cast<int>(value); }

    std::uint32_t offset_;
    std::uint32_t val_;
};
