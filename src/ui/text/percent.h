#pragma once

#include <string>

#include "ui/text/language.h"

// The sign stands to the left of the number in Persian and Arabic, and to its right in English.
inline std::string PercentText(int percent) {
    return IsRightToLeft() ? "%" + std::to_string(percent) : std::to_string(percent) + "%";
}
