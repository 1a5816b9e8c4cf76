#pragma once

#include <vector>

#include "engine/physics/geometry.h"
#include "engine/physics/registry.h"
#include "engine/scene/object.h"

// The shape that an object has for the physics. It follows the object's place, turn and scale, mirrored too, and
// belongs to the nearest rigid body on the object or above it, if there is one. `SetEnabled` switches it.
class Collider : public Component {
public:
    Vec2 offset;
    // Stops nothing, but reports what it overlaps.
    bool isTrigger = false;
    float friction = 0.4f;  // of two colliders, the geometric mean counts
    float bounciness = 0;   // of two colliders, the higher one counts

    RigidBody* Body() const;
    // Switched on, and not on a body that is out of the physics.
    bool IsPresent() const;
    Rect Bounds() const { return WorldFigure().bounds(); }
    bool Contains(Vec2 point) const { return WorldFigure().Overlaps(geometry::Convex::Circle(point, 0)); }

    // For the engine. The revision changes whenever the local pieces do.
    int id() const { return id_; }
    int ShapeRevision() const;
    const std::vector<geometry::Convex>& LocalPieces() const;
    Affine Matrix() const { return object().WorldMatrix() * Affine::From(offset, 0, {1, 1}); }
    const geometry::Figure& WorldFigure() const;

protected:
    void Reshaped() { stale_ = true; }

private:
    virtual std::vector<geometry::Convex> Cut() const = 0;
    // The public fields that the shape is cut from, so that a change to them is noticed.
    virtual Vec2 Measures() const { return {}; }

    void Setup() override { PhysicsRegistry::Get().colliders.emplace_back(this); }

    const int id_ = PhysicsRegistry::NewId();
    mutable bool stale_ = true;
    mutable int revision_ = 0;
    mutable Vec2 measures_;
    mutable std::vector<geometry::Convex> pieces_;
    mutable int figureRevision_ = 0;
    mutable Affine figureMatrix_;
    mutable geometry::Figure figure_;
};

// What a contact hook is told.
struct Collision {
    Collider& collider;  // the other one
    Collider& own;
    Vec2 point;
    Vec2 normal;  // away from the other one

    Object& object() const { return collider.object(); }
};

// Stays round under any scale, as large as the longer axis makes it.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float circleRadius) : radius(circleRadius) {}

    float radius;

private:
    std::vector<geometry::Convex> Cut() const override { return {geometry::Convex::Circle({}, radius)}; }
    Vec2 Measures() const override { return {radius, 0}; }
};

// A rectangle around the offset.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 boxSize) : size(boxSize) {}

    Vec2 size;

private:
    std::vector<geometry::Convex> Cut() const override;
    Vec2 Measures() const override { return size; }
};

// A rectangle whose two shorter sides are rounded off.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(Vec2 capsuleSize) : size(capsuleSize) {}

    Vec2 size;

private:
    std::vector<geometry::Convex> Cut() const override;
    Vec2 Measures() const override { return size; }
};

// A collider that is given by a list of points.
class OutlineCollider : public Collider {
public:
    explicit OutlineCollider(std::vector<Vec2> points = {}) : points_(std::move(points)) {}

    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

private:
    std::vector<Vec2> points_;
};

// Any outline that does not cross itself: concave too, and wound either way.
class PolygonCollider final : public OutlineCollider {
public:
    using OutlineCollider::OutlineCollider;

private:
    std::vector<geometry::Convex> Cut() const override { return geometry::Decompose(points()); }
};

// Solid ground: everything from height 0 up to a line of points that runs from left to right. The line may begin and
// end with upright closing sides. Bodies roll over its joints without a bump, and one that is buried in it has a
// contact and is lifted out. New points cost little and break no contact. It must stay upright and unmirrored.
class HeightLineCollider final : public OutlineCollider {
public:
    using OutlineCollider::OutlineCollider;

private:
    std::vector<geometry::Convex> Cut() const override;
};
