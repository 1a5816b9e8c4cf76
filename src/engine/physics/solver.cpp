#include "engine/physics/solver.h"

#include <box2d/box2d.h>

#include <map>

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace {

// Box2D moves a body at most 2 metres a step: at this scale, 3200 units a second.
constexpr float kUnitsPerMetre = 32;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Every body is swept against what stands still; from this speed on, against other moving bodies too.
constexpr float kBulletSpeed = 200;
// Box2D cannot hold a piece or an edge that is thinner or shorter.
constexpr float kLeastSize = 0.25f;

// Box2D never recovers from a number that is none.
float Finite(float value) {
    return std::isfinite(value) ? value : 0;
}

b2Vec2 ToMetres(Vec2 units) {
    return {Finite(units.x) / kUnitsPerMetre, Finite(units.y) / kUnitsPerMetre};
}

Vec2 ToUnits(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * kUnitsPerMetre;
}

Collider& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// Equal but for the rounding that moving a body brings.
bool Alike(const Affine& a, const Affine& b) {
    return Distance(a.origin, b.origin) < 0.02f && Distance(a.xAxis, b.xAxis) + Distance(a.yAxis, b.yAxis) < 1e-3f;
}

int Depth(const Object& object) {
    return object.parent() ? Depth(*object.parent()) + 1 : 0;
}

b2Fixture* AddFixture(b2Body& body, const Collider& collider, const b2Shape& shape) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1;
    fixture.friction = collider.friction;
    fixture.restitution = collider.bounciness;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    return body.CreateFixture(&fixture);
}

// Null for a piece too small to matter.
b2Fixture* AddPiece(b2Body& body, const Collider& collider, const geometry::Convex& piece) {
    if (piece.IsCircle()) {
        b2CircleShape circle;
        circle.m_p = ToMetres(piece.corners[0]);
        circle.m_radius = piece.radius / kUnitsPerMetre;
        return piece.radius >= kLeastSize ? AddFixture(body, collider, circle) : nullptr;
    }
    const float thickness = Ratio(geometry::SignedArea(piece.Corners()), piece.bounds.Size().Length());
    if (!(thickness >= kLeastSize)) return nullptr;

    std::array<b2Vec2, geometry::Convex::kMaxCorners> corners;
    std::ranges::transform(piece.Corners(), corners.begin(), ToMetres);
    b2PolygonShape polygon;
    polygon.Set(corners.data(), piece.count);
    return AddFixture(body, collider, polygon);
}

// The ground's surface, with one more point at each end for the outer edges to lean on.
std::vector<Vec2> SurfaceOf(const HeightLineCollider& ground, const Affine& onBody) {
    std::vector<Vec2> line;
    for (const Vec2 point : ground.points()) {
        const Vec2 placed = onBody.Point(point);
        if (line.empty() || Distance(line.back(), placed) >= kLeastSize) line.push_back(placed);
    }
    if (line.size() < 2) return {};
    line.insert(line.begin(), line[0] * 2 - line[1]);
    line.push_back(line.back() * 2 - line[line.size() - 2]);
    return line;
}

// Between the middle two of four points. Knowing its neighbours is what keeps bodies from catching on the joints.
b2Fixture* AddEdge(b2Body& body, const Collider& collider, std::span<const Vec2> points) {
    b2EdgeShape edge;  // solid on its left, so it runs backwards
    edge.SetOneSided(ToMetres(points[3]), ToMetres(points[2]), ToMetres(points[1]), ToMetres(points[0]));
    return AddFixture(body, collider, edge);
}

// The shapes give the balance, the template gives the mass.
void Weigh(b2Body& body, float mass) {
    body.ResetMassData();
    const b2Vec2 centre = body.GetLocalCenter();
    const float spread = Ratio(body.GetInertia(), body.GetMass());
    const b2MassData data{mass, centre, mass * std::max(spread, centre.LengthSquared() + 1e-3f)};
    body.SetMassData(&data);
}

}  // namespace

// The Box2D body of a rigid body, or of a collider that has none.
struct Solver::Rig {
    b2Body* body = nullptr;
    Vec2 position;  // the object's when the two last agreed
    float rotation = 0;
    float weighedMass = 0;  // 0 when it has to be weighed again
    bool used = false;
};

// The fixtures of one collider, and what they were made from.
struct Solver::Mount {
    void Clear() {
        for (b2Fixture* fixture : std::exchange(fixtures, {})) rig->body->DestroyFixture(fixture);
        surface.clear();
        if (rig) rig->weighedMass = 0;
    }

    void BuildPieces(const Collider& collider) {
        Clear();
        for (const geometry::Convex& piece : collider.LocalPieces()) {
            if (b2Fixture* fixture = AddPiece(*rig->body, collider, piece.Transformed(onBody)))
                fixtures.push_back(fixture);
        }
    }

    // A new outline mostly changes only a few edges; the others keep their contacts.
    void BuildEdges(const HeightLineCollider& ground) {
        std::vector<Vec2> line = SurfaceOf(ground, onBody);
        if (line.size() != surface.size()) Clear();
        for (std::size_t i = 0; i + 4 <= line.size(); ++i) {
            const auto points = std::span(line).subspan(i, 4);
            if (i == fixtures.size()) {
                fixtures.push_back(AddEdge(*rig->body, ground, points));
            } else if (!std::ranges::equal(points, std::span(surface).subspan(i, 4))) {
                rig->body->DestroyFixture(std::exchange(fixtures[i], AddEdge(*rig->body, ground, points)));
            }
        }
        surface = std::move(line);
    }

    Rig* rig = nullptr;
    std::vector<b2Fixture*> fixtures;
    std::vector<Vec2> surface;
    Affine onBody;
    int shapeRevision = 0;
    std::pair<float, float> material;
    std::pair<int, int> rules;
    bool used = false;
};

struct Solver::Stage final : b2ContactListener, b2ContactFilter {
    Stage() {
        world.SetAllowSleeping(false);  // a resting body keeps reporting, and falls when the ground goes
        world.SetContactListener(this);
        world.SetContactFilter(this);
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return PhysicsRegistry::Get().MayTouch(ColliderOf(a), ColliderOf(b));
    }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        meetings.push_back({ColliderOf(contact->GetFixtureA()),
                            ColliderOf(contact->GetFixtureB()),
                            ToUnits(manifold.points[0]),
                            {manifold.normal.x, manifold.normal.y}});
    }

    b2World world{ToMetres(Physics::kGravity)};
    std::map<int, Rig> rigs;
    std::map<int, Mount> mounts;
    std::vector<Meeting> meetings;
};

Solver::Solver() : stage_(std::make_unique<Stage>()) {}

Solver::~Solver() = default;

std::vector<Meeting> Solver::Step(const std::vector<RigidBody*>& bodies, const std::vector<Collider*>& solids) {
    for (const RigidBody* body : bodies) Place(body->id(), body->object());
    for (Collider* collider : solids) Fit(*collider);
    DropUnused();
    for (RigidBody* body : bodies) Drive(*body);

    stage_->world.Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);

    // Parents first, or they would carry off the children that are already in place.
    std::vector<RigidBody*> ordered = bodies;
    std::ranges::stable_sort(ordered, {}, [](const RigidBody* body) { return Depth(body->object()); });
    for (RigidBody* body : ordered) Follow(*body);
    return std::exchange(stage_->meetings, {});
}

Solver::Rig& Solver::Place(int id, const Object& object) {
    Rig& rig = stage_->rigs[id];
    rig.used = true;
    if (!rig.body) {
        const b2BodyDef standing;
        rig.body = stage_->world.CreateBody(&standing);
    }
    const Vec2 position = object.Position();
    const float rotation = object.Rotation();
    if (position != rig.position || rotation != rig.rotation) {
        rig.body->SetTransform(ToMetres(position), rotation * kRadiansPerDegree);
        rig.position = position;
        rig.rotation = rotation;
    }
    return rig;
}

void Solver::Fit(Collider& collider) {
    const RigidBody* body = collider.Body();
    Rig& rig = body ? stage_->rigs.at(body->id()) : Place(collider.id(), collider.object());
    Mount& mount = stage_->mounts[collider.id()];
    mount.used = true;

    const Affine onBody = Affine::From(rig.position, rig.rotation, {1, 1}).Inverse() * collider.Matrix();
    const std::pair material{collider.friction, collider.bounciness};
    const bool renewed = mount.rig != &rig || mount.material != material || !Alike(mount.onBody, onBody);
    if (renewed) {
        mount.Clear();
        mount.rig = &rig;
        mount.material = material;
        mount.onBody = onBody;
    }
    if (std::exchange(mount.shapeRevision, collider.ShapeRevision()) != collider.ShapeRevision() || renewed) {
        const auto* ground = dynamic_cast<const HeightLineCollider*>(&collider);
        ground ? mount.BuildEdges(*ground) : mount.BuildPieces(collider);
    }

    const std::pair rules{collider.object().layer, PhysicsRegistry::Get().rulesRevision};
    if (std::exchange(mount.rules, rules) != rules) {
        for (b2Fixture* fixture : mount.fixtures) fixture->Refilter();
    }
}

void Solver::DropUnused() {
    const auto drop = [](auto& entries, auto release) {
        for (auto entry = entries.begin(); entry != entries.end();) {
            const bool used = std::exchange(entry->second.used, false);
            if (!used) release(entry->second);
            entry = used ? std::next(entry) : entries.erase(entry);
        }
    };
    drop(stage_->mounts, [](Mount& mount) { mount.Clear(); });
    drop(stage_->rigs, [this](Rig& rig) { stage_->world.DestroyBody(rig.body); });
}

void Solver::Drive(RigidBody& body) {
    Rig& rig = stage_->rigs.at(body.id());
    b2Body& twin = *rig.body;
    const b2BodyType type = body.kinematic ? b2_kinematicBody : b2_dynamicBody;
    if (twin.GetType() != type || twin.IsFixedRotation() != body.freezeRotation ||
        rig.weighedMass != body.SolidMass()) {
        twin.SetType(type);
        twin.SetFixedRotation(body.freezeRotation);
        Weigh(twin, body.SolidMass());
        rig.weighedMass = body.SolidMass();
    }

    const Vec2 force = std::exchange(body.force_, {});
    const Vec2 speedAhead = body.velocity + force * (Time::kPhysicsStep / body.SolidMass());
    twin.SetBullet(!body.kinematic && speedAhead.Length() > kBulletSpeed);
    twin.SetGravityScale(body.gravityScale);
    twin.SetLinearDamping(body.drag);
    twin.SetAngularDamping(body.angularDrag);
    twin.SetLinearVelocity(ToMetres(body.velocity));
    twin.SetAngularVelocity(body.freezeRotation ? 0 : Finite(body.angularVelocity) * kRadiansPerDegree);
    twin.ApplyForceToCenter(ToMetres(force), true);
}

void Solver::Follow(RigidBody& body) {
    // A kinematic body at rest goes wherever its parent or a clip takes it.
    if (body.kinematic && body.velocity == Vec2{} && body.angularVelocity == 0) return;

    Rig& rig = stage_->rigs.at(body.id());
    const b2Body& twin = *rig.body;
    Object& object = body.object();
    body.velocity = ToUnits(twin.GetLinearVelocity());
    body.angularVelocity = twin.GetAngularVelocity() * kDegreesPerRadian;
    object.SetPosition(ToUnits(twin.GetPosition()));
    const bool turned = twin.GetAngle() != rig.rotation * kRadiansPerDegree;
    object.SetRotation(turned ? twin.GetAngle() * kDegreesPerRadian : rig.rotation);
    rig.position = object.Position();
    rig.rotation = object.Rotation();
}
