/*
 * Turns lists of the layers that a layer may touch into the masks that the physics ignores; a
 * layer without a rule here still touches whatever does not refuse it.
 */
#include "battle/field/layers.h"

namespace {

void TouchesOnly(PhysicsLayer layer, LayerMask others) {
    Physics::IgnoreLayers(layer, ~others);
}

}  // namespace

void ApplyCollisionRules() {
    constexpr LayerMask kTargets = Layers(DefaultLayer, TerrainLayer, PlayerLayer, ObjectLayer, WallLayer);
    TouchesOnly(ShellLayer, kTargets | Layers(ShieldLayer));
    TouchesOnly(WheelPartLayer, kTargets | Layers(ShieldLayer, WheelPartLayer));
    TouchesOnly(PiercingLayer, kTargets);
    TouchesOnly(ShieldLayer, Layers(DefaultLayer, ShellLayer, WheelPartLayer));
    TouchesOnly(DebrisLayer, Layers(TerrainLayer, WallLayer));
}
