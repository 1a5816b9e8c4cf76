#include <map>

#include "engine/core/log.h"
#include "engine/physics/frame_pose.h"
#include "engine/physics/physics.h"
#include "engine/physics/solver.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/physics_clock.h"
#include "engine/scene/world.h"

namespace {

// Units a step that a buried body rises.
constexpr float kDigOutStep = 4;
// A longer way in one step is a jump to another place, which crosses nothing.
constexpr float kLongestSweep = 200;

enum class Phase { Begin, Stay, End };

template <class T, class Test>
std::vector<T*> Living(std::vector<Ref<T>>& all, Test test) {
    std::erase(all, Ref<T>());
    std::vector<T*> living;
    for (const Ref<T>& each : all) {
        if (std::invoke(test, *each)) living.push_back(each.get());
    }
    return living;
}

// The collider's object hears of it, and so does the object of its body.
template <class Call>
void Tell(Collider& collider, const Call& call) {
    const RigidBody* body = collider.Body();
    Object* holder = body && &body->object() != &collider.object() ? &body->object() : nullptr;
    for (Object* object : {&collider.object(), holder}) {
        // By index, because a hook may add components.
        for (std::size_t i = 0; object && i < object->components().size(); ++i) {
            Component& component = *object->components()[i];
            if (component.IsRunning()) Log::Guard("contact", [&] { call(component); });
        }
    }
}

void TellContact(const Meeting& meeting, Phase phase) {
    constexpr std::array kHooks{&Component::Contact, &Component::ContactStay, &Component::ContactEnd};
    const auto hook = kHooks[static_cast<int>(phase)];
    Collider& a = *meeting.a;
    Collider& b = *meeting.b;
    Tell(a, [&](Component& component) { (component.*hook)({b, a, meeting.point, -meeting.normal}); });
    Tell(b, [&](Component& component) { (component.*hook)({a, b, meeting.point, meeting.normal}); });
}

void TellOverlap(const Meeting& meeting, Phase phase) {
    constexpr std::array kHooks{&Component::TriggerEnter, &Component::TriggerStay, &Component::TriggerExit};
    const auto hook = kHooks[static_cast<int>(phase)];
    Tell(*meeting.a, [&](Component& component) { (component.*hook)(*meeting.b); });
    Tell(*meeting.b, [&](Component& component) { (component.*hook)(*meeting.a); });
}

// Remembers which colliders are together, and so turns each step's meetings into one begin, stays and one end a pair.
class Together {
public:
    bool Has(const Collider& a, const Collider& b) const { return pairs_.contains(PhysicsRegistry::PairOf(a, b)); }

    void Report(const std::vector<Meeting>& meetings, void (*tell)(const Meeting&, Phase)) {
        const auto before = std::exchange(pairs_, {});
        for (const Meeting& meeting : meetings) {
            // A shell that an earlier hook of this step has switched off hits nothing more.
            if (!meeting.a || !meeting.b || !meeting.a->IsPresent() || !meeting.b->IsPresent()) continue;
            const ColliderPair pair = PhysicsRegistry::PairOf(*meeting.a, *meeting.b);
            if (pairs_.emplace(pair, meeting).second) tell(meeting, before.contains(pair) ? Phase::Stay : Phase::Begin);
        }
        for (const auto& [pair, meeting] : before) {
            if (!pairs_.contains(pair) && meeting.a && meeting.b) tell(meeting, Phase::End);
        }
    }

private:
    std::map<ColliderPair, Meeting> pairs_;
};

// The solver knows the ground's surface only. Whatever lies under it touches the ground, and works its way up.
std::vector<Meeting> DigOutBuried(const std::vector<Collider*>& solids) {
    std::vector<Meeting> meetings;
    for (Collider* ground : solids) {
        if (!dynamic_cast<HeightLineCollider*>(ground)) continue;
        for (Collider* collider : solids) {
            RigidBody* body = collider->Body();
            if (!body || body->kinematic || !PhysicsRegistry::Get().MayTouch(*ground, *collider)) continue;
            const Vec2 core = collider->WorldFigure().Core();
            if (collider == ground || !ground->Contains(core)) continue;
            meetings.push_back({ground, collider, core, {0, 1}});
            body->object().SetPosition(body->object().Position() + Vec2{0, kDigOutStep});
            body->velocity.y = std::max(body->velocity.y, 0.f);
        }
    }
    return meetings;
}

// Runs the physics step. Triggers are not Box2D's sensors, which see only where a step ends and only moving bodies:
// each is swept along the way it came, whether the physics or the game moved it.
class PhysicsSystem final : public System {
public:
    PhysicsRegistry registry;

    void AfterPhysicsStep() override {
        Lifecycle::LaunchNewcomers();  // nothing made during this step moves or hits before its `Launch`
        const std::vector<Collider*> colliders = Living(registry.colliders, &Collider::IsPresent);
        std::vector<Collider*> solids = colliders;
        std::erase_if(solids, [](const Collider* collider) { return collider->isTrigger; });
        for (const Collider* collider : colliders) lastPlaces_.try_emplace(collider->id(), collider->Matrix().origin);

        if (!solver_) solver_.emplace();
        std::vector<Meeting> contacts = DigOutBuried(solids);
        const std::vector<RigidBody*> bodies = Living(registry.bodies, &RigidBody::IsSimulated);
        const std::vector<Meeting> solved = solver_->Step(bodies, solids);
        NoteStep(bodies);
        contacts.insert(contacts.end(), solved.begin(), solved.end());
        const std::vector<Meeting> overlaps = FindOverlaps(Travellers(colliders));

        touching_.Report(contacts, TellContact);
        overlapping_.Report(overlaps, TellOverlap);
    }

    void Reset() override {
        registry = {};
        solver_.reset();
        lastPlaces_.clear();
        touching_ = overlapping_ = {};
        solvedPlaces_.clear();
    }

    // Where each moving body has got to since the last step. One that the game has put somewhere stays there.
    std::vector<std::pair<Object*, Vec2>> PlacesNow() const {
        const float lead = static_cast<float>(SincePhysicsStep());
        std::vector<std::pair<Object*, Vec2>> places;
        for (const auto& [body, place] : solvedPlaces_) {
            if (!body || !body->IsSimulated() || body->object().Position() != place) continue;
            places.emplace_back(&body->object(), place + body->velocity * lead);
        }
        return places;
    }

private:
    void NoteStep(const std::vector<RigidBody*>& bodies) {
        solvedPlaces_.clear();
        for (RigidBody* body : bodies) solvedPlaces_.emplace_back(body, body->object().Position());
    }

    struct Traveller {
        Collider& collider;
        const RigidBody* body;
        const geometry::Figure& figure;
        Vec2 wayBack;  // to where it was after the step before
    };

    std::vector<Traveller> Travellers(const std::vector<Collider*>& colliders) {
        const auto before = std::exchange(lastPlaces_, {});
        std::vector<Traveller> travellers;
        for (Collider* collider : colliders) {
            const Vec2 place = lastPlaces_[collider->id()] = collider->Matrix().origin;
            const Vec2 wayBack = before.at(collider->id()) - place;
            travellers.push_back({*collider, collider->Body(), collider->WorldFigure(),
                                  wayBack.Length() <= kLongestSweep ? wayBack : Vec2{}});
        }
        return travellers;
    }

    std::vector<Meeting> FindOverlaps(const std::vector<Traveller>& travellers) const {
        std::vector<Meeting> overlaps;
        for (const Traveller& trigger : travellers) {
            if (!trigger.collider.isTrigger) continue;
            for (const Traveller& other : travellers) {
                const bool seenAlready = other.collider.isTrigger && &other <= &trigger;
                if (!seenAlready && Overlap(trigger, other)) overlaps.push_back({trigger.collider, other.collider});
            }
        }
        return overlaps;
    }

    bool Overlap(const Traveller& a, const Traveller& b) const {
        const Vec2 way = a.wayBack - b.wayBack;
        if (!geometry::Touch(geometry::Swept(a.figure.bounds(), way), b.figure.bounds())) return false;
        const bool oneThing = (a.body && a.body == b.body) || &a.collider.object() == &b.collider.object();
        if (oneThing || !PhysicsRegistry::Get().MayTouch(a.collider, b.collider)) return false;
        // The way counts for coming in; for staying, only where it ends.
        return b.figure.Overlaps(a.figure, overlapping_.Has(a.collider, b.collider) ? Vec2{} : way);
    }

    std::optional<Solver> solver_;
    std::map<int, Vec2> lastPlaces_;
    std::vector<std::pair<Ref<RigidBody>, Vec2>> solvedPlaces_;
    Together touching_;
    Together overlapping_;
};

PhysicsSystem physicsSystem;

}  // namespace

// Defined beside the system, so that any program with a collider links the system too.
PhysicsRegistry& PhysicsRegistry::Get() {
    return physicsSystem.registry;
}

FramePose::FramePose() {
    for (const auto& [object, place] : physicsSystem.PlacesNow()) {
        moved_.emplace_back(object, object->anchoredPosition);
        object->SetPosition(place);
    }
}

FramePose::~FramePose() {
    for (const auto& [object, anchoredPosition] : moved_) object->anchoredPosition = anchoredPosition;
}
