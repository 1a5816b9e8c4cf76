/*
 * Lets physics move the head while eleven segments retrace the path that it took. Launch detaches
 * the segments, and Slither then moves them through a history of the head's poses. Passing into
 * and out of terrain flips gravity, until CountBounce ends the run or an opponent is met. Since
 * the segments no longer belong to the shell, both Bite and Lost have to clear them away through
 * RemoveBody.
 */
#include "battle/field/layers.h"
#include "battle/shot/effects/effect.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/weapon_table.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/image.h"

namespace {

constexpr int kSegments = 11;
constexpr float kTailScale = 0.45f;

void BuildDirtSpray(Object& root) {
    BeginEffect(root, "thud");
    AddParticles(root, {.sprite = "fx/dirt",
                        .bursts = {{0, 10}},
                        .lifetime = {0.5f, 0.8f},
                        .speed = {140, 300},
                        .size = {8, 16},
                        .spin = {-300, 300},
                        .spread = 90,
                        .gravity = {0, -850}});
}

// Falls upwards while it is in the ground, so that it weaves along the surface. It blasts on an opponent, or as it
// comes out for the last time.
class bltSnake final : public Shellik {
public:
    std::vector<Ref<Object>> trfBodyParts;  // the head first

private:
    static constexpr float interval = 10;  // between two segments

    struct Pose {
        Vec2 position;
        float rotation;
    };

    void Launch() override {
        Shellik::Launch();
        // One pose for each part, the head included, so both lists share their indexes. All begin
        // at the launch point, and the body uncoils from there tick by tick.
        lastPoses_.assign(trfBodyParts.size(), {Position(), object().Rotation()});
        for (int i = 1; i < Count(trfBodyParts); ++i) {
            // Left as children, the segments would be carried along with the head instead of
            // trailing it. Index 0 is the look and stays on the shell.
            trfBodyParts[i]->SetParent(*object().parent(), Object::Keep::WorldPlace);
        }
    }

    void FrameStep() override {
        // At a speed of 400 a tick lasts 10 / 400 = 0.025 seconds. A shell at rest keeps its last
        // value, which avoids dividing by zero.
        if (const float speed = rg->velocity.Length(); speed > 0) _interval = interval / speed;
        t -= Time::Delta();
        if (t <= 0) Slither();
        Shellik::FrameStep();
    }

    // Each segment takes the place that the one before it had a tick ago.
    void Slither() {
        t = _interval;
        // The last pose drops out and the first is left stale, so the next line must refill it.
        std::shift_right(lastPoses_.begin(), lastPoses_.end(), 1);
        lastPoses_[0] = {Position(), object().Rotation()};
        for (int i = 1; i < Count(trfBodyParts); ++i) {
            if (!trfBodyParts[i]) continue;
            trfBodyParts[i]->SetPosition(lastPoses_[i].position);
            trfBodyParts[i]->SetRotation(lastPoses_[i].rotation);
        }
    }

    void TriggerEnter(Collider& other) override {
        // Gravity is positive only while it falls, so touching more terrain when already
        // underground does not flip it back.
        if (IsTerrain(other) && rg->gravityScale > 0) TurnGravity();
        if (!explided && IsOpponentOf(playerId, other)) Bite();
    }

    void TriggerExit(Collider& other) override {
        if (explided || !IsTerrain(other)) return;
        // A true result means that the bounces are used up, so this exit is the last.
        CountBounce() ? Bite() : TurnGravity();
    }

    void TurnGravity() {
        rg->gravityScale = -rg->gravityScale;
        ShowEffect(BuildDirtSpray, Position());
    }

    void Bite() {
        // Set before the blast, so that later trigger events do not bite again.
        explided = true;
        explode(Position(), false);
        Finish();
        RemoveBody();
    }

    void Lost() override {
        RemoveBody();
        Shellik::Lost();
    }

    void RemoveBody() {
        // Skips the head, which goes with the shell.
        for (int i = 1; i < Count(trfBodyParts); ++i) {
            if (trfBodyParts[i]) trfBodyParts[i]->Destroy(kLingerSeconds);
        }
    }

    std::vector<Pose> lastPoses_;
    float t = 0;  // until the next tick of the body
    float _interval = 0.1f;
};

Shellik& Snake(Object& root) {
    auto& snake = root.Add<bltSnake>();
    snake.trfBodyParts.emplace_back(root.Find("look"));
    for (int i = 1; i <= kSegments; ++i) {
        // The order falls with i, so each segment is drawn beneath the one ahead of it.
        Object& segment = root.AddChild("segment").Sorted(layer::Shells, -i);
        const float along = static_cast<float>(i) / kSegments;
        // Squaring keeps the front thick and tapers the tail: segment 5 has a scale of about 0.89,
        // segment 11 the full 0.45.
        segment.scale.y = Lerp(1.f, kTailScale, along * along);
        segment.Add<Image>("shells/snake_body");
        snake.trfBodyParts.emplace_back(segment);
    }
    return snake;
}

using namespace hue;

// clang-format off
const WeaponEntry snake{{
    .id = 59,
    .traits = {.botReserve = 4},
    .templates = {
        {59, {Snake, {"snake_head", Trail::Streak, Green}, {Blast::Poison, 72, 30, 3},
              {.radius = 19, .seeForward = true, .trigger = true}, {Muzzle::Puff, "shotSlime", "hissLoop"}}},
    },
}};
// clang-format on

}  // namespace
