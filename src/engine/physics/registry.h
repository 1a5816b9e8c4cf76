#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

class Collider;
class RigidBody;

// The ids of two colliders, the lower one first.
using ColliderPair = std::pair<int, int>;

// The engine's list of bodies and colliders, in the order they were set up, and of who may touch whom.
struct PhysicsRegistry {
    static constexpr int kLayers = 32;

    static PhysicsRegistry& Get();
    static int NewId();
    static ColliderPair PairOf(const Collider& a, const Collider& b);

    bool MayTouch(const Collider& a, const Collider& b) const;

    std::vector<Ref<RigidBody>> bodies;
    std::vector<Ref<Collider>> colliders;
    std::array<std::uint32_t, kLayers> ignoredLayers{};
    std::set<ColliderPair> ignoredPairs;
    int rulesRevision = 0;
};
