#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

// Keeps a tank's small pieces alive: wheels and legs follow the way that its object travels, flags, lamps and jets the
// clock.
class TankMotion final : public Component {
public:
    // `motion` is the model's word for how the piece moves. A piece with an unknown one stands still.
    void Add(Object& piece, std::string_view motion, float radius);

    void LateFrameStep() override;

private:
    struct Moment {
        float seconds;
        float turns;  // in radians, of a wheel of the piece's radius
    };
    using Move = void (*)(Object& piece, Moment moment);
    struct MovingPiece {
        Ref<Object> object;
        Move move;
        float radius;
    };

    std::vector<MovingPiece> pieces_;
    std::optional<Vec2> lastPosition_;
    float travelled_ = 0;
    float seconds_ = 0;
};
