#pragma once

// The number of a text in the message table. Named numbers come from the generated headers "msg/<area>.h"; a number
// that is worked out (a name plus an index) converts on its own.
struct MessageId {
    int number = -1;

    constexpr MessageId() = default;
    constexpr MessageId(int number) : number(number) {}
    constexpr operator int() const { return number; }
};
