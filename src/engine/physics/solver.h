#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Collider;
class Object;
class RigidBody;

// Two colliders that met during a step.
struct Meeting {
    Ref<Collider> a;
    Ref<Collider> b;
    Vec2 point{};
    Vec2 normal{};  // from `a` to `b`
};

// Moves the rigid bodies with Box2D. Before each step it brings Box2D's world in line with the components, and after
// it the components with Box2D's world, so the game never has to tell it of a change.
class Solver {
public:
    Solver();
    ~Solver();

    // Whatever is not in the lists is out of the physics. Gives the meetings as they happened; a pair may recur.
    std::vector<Meeting> Step(const std::vector<RigidBody*>& bodies, const std::vector<Collider*>& solids);

private:
    struct Rig;
    struct Mount;
    struct Stage;

    Rig& Place(int id, const Object& object);
    void Fit(Collider& collider);
    void DropUnused();
    void Drive(RigidBody& body);
    void Follow(RigidBody& body);

    std::unique_ptr<Stage> stage_;
};
