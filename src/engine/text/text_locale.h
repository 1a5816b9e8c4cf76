#pragma once

// What the interface language means for lettering.
struct TextLocale {
    // The direction of a paragraph that mixes directions, such as a Persian sentence that opens with a Latin name.
    bool rightToLeft = true;

    // Numbers among right-to-left words are set in the digits that start here. Numbers that stand alone stay Western.
    char32_t zeroDigit = U'۰';

    bool operator==(const TextLocale&) const = default;

    static TextLocale& Current() {
        static TextLocale current;
        return current;
    }
};
