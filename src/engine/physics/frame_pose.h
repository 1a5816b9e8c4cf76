#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"

class Object;

// Frames do not fall on physics steps, so a body drawn where its last step left it would judder. For as long as this
// lives, every body stands where it would be at the frame's own moment. It is for drawing alone.
class FramePose {
public:
    FramePose();
    FramePose(const FramePose&) = delete;
    FramePose& operator=(const FramePose&) = delete;
    ~FramePose();

private:
    std::vector<std::pair<Object*, Vec2>> moved_;  // each with the anchored position that it gets back
};
