/*
 * Hands out ids and decides, from layers and ignored pairs, whether two colliders may meet.
 */
#include "engine/physics/registry.h"

#include "engine/physics/physics.h"

int PhysicsRegistry::NewId() {
    static int last = 0;
    return ++last;
}

ColliderPair PhysicsRegistry::PairOf(const Collider& a, const Collider& b) {
    return {std::min(a.id(), b.id()), std::max(a.id(), b.id())};
}

bool PhysicsRegistry::MayTouch(const Collider& a, const Collider& b) const {
    const auto layer = static_cast<unsigned>(a.object().layer);
    // Only the row of `a`'s layer is read, so a rule must stand in both layers' rows to hold in
    // either order.
    if (layer < kLayers && (ignoredLayers[layer] & Layers(b.object().layer))) return false;
    return !ignoredPairs.contains(PairOf(a, b));
}
