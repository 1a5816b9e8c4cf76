/*
 * Animates registered pieces once a frame from two running totals, the distance that the object
 * has travelled and the time that has passed. `Add` looks up the motion's function by its word,
 * and `LateFrameStep` updates the totals and hands them to each piece's function.
 */
#include "ui/tanks/tank_motion.h"

#include <cmath>
#include <map>

#include "engine/core/time.h"

namespace {

constexpr float kStrideDegrees = 13;
constexpr float kStridesPerTurn = 2.5f;

}  // namespace

void TankMotion::Add(Object& piece, std::string_view motion, float radius) {
    // The minus turns wheels clockwise on the way to the right: 40 units on a radius of 20 are 2
    // radians, or about -115 degrees.
    static const std::map<std::string_view, Move> kMoves{
        {"roll", [](Object& wheel, Moment now) { wheel.SetLocalRotation(-now.turns * kDegreesPerRadian); }},
        {"stride",
         [](Object& leg, Moment now) { leg.SetLocalRotation(kStrideDegrees * std::sin(kStridesPerTurn * now.turns)); }},
        {"counterstride",
         [](Object& leg, Moment now) {
             leg.SetLocalRotation(-kStrideDegrees * std::sin(kStridesPerTurn * now.turns));
         }},
        {"wave",
         [](Object& flag, Moment now) {
             flag.SetLocalRotation(4 * std::sin(3 * now.seconds));
             flag.scale.x = 0.94f + 0.06f * std::sin(7 * now.seconds);
         }},
        {"pulse", [](Object& lamp, Moment now) { lamp.Scaled(0.9f + 0.15f * std::sin(4 * now.seconds)); }},
        {"flicker", [](Object& jet, Moment now) { jet.scale.y = 0.95f + 0.15f * std::sin(31 * now.seconds); }},
    };
    if (const auto found = kMoves.find(motion); found != kMoves.end())
        pieces_.push_back({&piece, found->second, radius});
}

void TankMotion::LateFrameStep() {
    const Affine place = object().WorldMatrix();
    // On the first frame there is no last position, so the step is zero and the wheels do not
    // jump.
    const Vec2 step = place.origin - lastPosition_.value_or(place.origin);
    // Measures the step along the object's own x axis, in its own units. At half scale a world
    // step of 10 counts as 20, and a mirrored tank that drives ahead still counts upwards.
    travelled_ += Ratio(Dot(step, place.xAxis), Dot(place.xAxis, place.xAxis));
    lastPosition_ = place.origin;
    seconds_ += Time::Delta();

    for (const MovingPiece& piece : pieces_) {
        // What has been blown off a wreck lies still.
        if (piece.object && piece.object->IsWithin(object())) {
            piece.move(*piece.object, {seconds_, Ratio(travelled_, piece.radius)});
        }
    }
}
