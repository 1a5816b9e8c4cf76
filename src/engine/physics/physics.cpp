/*
 * Answers queries about the colliders in the registry and keeps the rules for which of them ignore
 * each other. The queries walk the whole registry, filter it with Answers and leave the exact test
 * to the collider's world figure. Changes to the rules raise rulesRevision, by which a change can
 * be noticed.
 */
#include "engine/physics/physics.h"

namespace {

bool Answers(const Collider* collider, LayerMask layers) {
    // Triggers are not filtered out, so queries report them too. The presence test comes last
    // because it may climb the parents in search of a body.
    return collider && (Layers(collider->object().layer) & layers) && collider->IsPresent();
}

}  // namespace

namespace Physics {

Collider* OverlapPoint(Vec2 point, LayerMask layers) {
    return OverlapCircle(point, 0, layers);
}

Collider* OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    const std::vector<Collider*> found = OverlapCircleAll(centre, radius, layers);
    // This is the first match in registry order, not the nearest one.
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> OverlapCircleAll(Vec2 centre, float radius, LayerMask layers) {
    const auto circle = geometry::Convex::Circle(centre, radius);
    std::vector<Collider*> found;
    for (const Ref<Collider>& each : PhysicsRegistry::Get().colliders) {
        if (Answers(each.get(), layers) && each->WorldFigure().Overlaps(circle)) found.push_back(each.get());
    }
    return found;
}

std::optional<CastHit> Linecast(Vec2 from, Vec2 to, LayerMask layers) {
    const Rect area = geometry::Swept({from, from}, to - from);
    const float length = Distance(from, to);
    std::optional<CastHit> nearest;
    for (const Ref<Collider>& each : PhysicsRegistry::Get().colliders) {
        if (!Answers(each.get(), layers)) continue;
        for (const geometry::Convex& piece : each->WorldFigure().Near(area)) {
            const auto crossing = FirstCrossing(piece, from, to);
            // On equal distance the earlier find stays. A line that starts inside a piece hits it
            // at distance 0, with a normal that points back along the line.
            if (!crossing || (nearest && nearest->distance <= crossing->fraction * length)) continue;
            nearest = {each, Lerp(from, to, crossing->fraction), crossing->normal, crossing->fraction * length};
        }
    }
    return nearest;
}

void IgnoreLayers(int layer, LayerMask others, bool ignore) {
    PhysicsRegistry& registry = PhysicsRegistry::Get();
    const auto set = [ignore](LayerMask& mask, LayerMask bits) { mask = ignore ? mask | bits : mask & ~bits; };
    set(registry.ignoredLayers.at(layer), others);
    // The rule is kept on both sides: ignoring layer 5 for layer 3 sets bit 5 in the mask of 3 and
    // bit 3 in the mask of 5.
    for (int other = 0; other < PhysicsRegistry::kLayers; ++other) {
        if (others & Layers(other)) set(registry.ignoredLayers[other], Layers(layer));
    }
    ++registry.rulesRevision;
}

void IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    PhysicsRegistry& registry = PhysicsRegistry::Get();
    if (ignore) {
        registry.ignoredPairs.insert(PhysicsRegistry::PairOf(a, b));
    } else {
        registry.ignoredPairs.erase(PhysicsRegistry::PairOf(a, b));
    }
    ++registry.rulesRevision;
}

}  // namespace Physics
