#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// What a file in assets/maps says. docs/content.md describes the format.
struct MapFile {
    struct Placement {
        int kind = 0;  // an index into the object templates
        int x = 0;
        float scale = 1;
        int mirror = 1;
        int lineNumber = 0;
    };

    // Throws `std::runtime_error` for a missing line or field, and for one that is not a number.
    static MapFile Parse(std::string_view text);

    int spacing = 0;
    int width = 0;
    int minGroundY = 0;
    std::vector<Vec2> line;    // with its two closing points
    std::map<int, bool> bare;  // by x, for the points that carry a flag
    std::vector<Placement> objects;
    std::array<int, 3> leftStarts{};
    std::array<int, 3> rightStarts{};
};
