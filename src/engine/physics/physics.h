#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

// A set of the layers 0 to 31 (`Object::layer`).
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// The mask of the given layers, numbers or enumerators.
constexpr LayerMask Layers(auto... layers) {
    const auto bit = [](unsigned layer) { return layer < PhysicsRegistry::kLayers ? LayerMask{1} << layer : 0; };
    return (bit(static_cast<unsigned>(layers)) | ...);
}

// Where a cast first meets a collider.
struct CastHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

// Questions to the physics, and its rules. Queries see every collider where its object is now, triggers and insides
// included. They give each collider once, in the order the colliders were set up.
namespace Physics {

inline constexpr Vec2 kGravity{0, -400};

// The first collider at the point, or null.
Collider* OverlapPoint(Vec2 point, LayerMask layers = kAllLayers);
Collider* OverlapCircle(Vec2 centre, float radius, LayerMask layers = kAllLayers);
std::vector<Collider*> OverlapCircleAll(Vec2 centre, float radius, LayerMask layers = kAllLayers);

// The nearest hit. A cast that starts inside a collider hits it right there.
std::optional<CastHit> Linecast(Vec2 from, Vec2 to, LayerMask layers = kAllLayers);

// Everything touches everything until told otherwise. These hold for contacts and triggers, not for queries, and
// last until the world is shut down.
void IgnoreLayers(int layer, LayerMask others, bool ignore = true);
void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);

}  // namespace Physics
