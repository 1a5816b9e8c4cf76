#include "battle/field/tank/tank_controller.h"
#include "battle/shot/effects/effect.h"
#include "battle/shot/effects/trails.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/weapon_table.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr float kExhaustRadius = 9;

// Coasts for half a second, loops until it is heading for the enemy, and then races straight at it. The loop is as wide
// as its blast.
class bltRadyab final : public Shellik {
public:
    Ref<Object> exhaust;

private:
    static constexpr float startDelay = 0.5f;
    static constexpr float speedZarib = 1;
    static constexpr float kTurnGain = 1.5f;
    static constexpr float kLeastTurn = 45;
    static constexpr float kHeadingSteps = 5;  // how finely two headings are compared
    static constexpr float kSpentSeconds = 0.03f;

    enum class Stage { Coasting, Turning, Racing };

    void Fired() override { object().SetRotation(_shotForce.Degrees()); }

    void Launch() override {
        Shellik::Launch();
        enemy = NearestEnemy(_team, Position());
    }

    void PhysicsStep() override {
        if (explided) return;
        elapsed += Time::Delta();
        if (missileStep == Stage::Coasting) FaceVelocity();
        if (!enemy) return;
        if (missileStep == Stage::Coasting && elapsed >= startDelay) Ignite();
        if (missileStep == Stage::Turning) Turn();
        if (missileStep == Stage::Racing) Race();
    }

    // It loops upwards, whichever way it flies.
    void Ignite() {
        const Vec2 velocity = rg->velocity;
        missileStep = Stage::Turning;
        exhaust->SetActive(true);
        rg->mass = 0;
        rg->gravityScale = 0;
        direction = velocity.x > 0 ? 1 : -1;
        rotationSpeed = velocity.Length() / AngleLength() * speedZarib;
        dg = velocity.Degrees() + 90 * direction;
        const Vec2 centre = Position() + Vec2::FromDegrees(dg) * LoopRadius();
        missilePivot = {std::trunc(centre.x), std::trunc(centre.y)};
        dg -= 180;
        oldPos = Vec2::FromDegrees(dg);
        target = enemy->Position();
    }

    void Turn() {
        const float step = rotationSpeed * AngleLength() * Time::Delta() * direction;
        rotated += step;
        dg += step;
        rotationSpeed += kTurnGain * Time::Delta();
        const Vec2 onCircle = Vec2::FromDegrees(dg);
        const Vec2 travel = onCircle - std::exchange(oldPos, onCircle);
        rg->velocity = {};
        object().SetPosition(missilePivot + onCircle * LoopRadius());
        object().SetRotation(travel.Degrees());

        if (std::abs(rotated) > kLeastTurn && Rough(travel) == Rough(enemy->Position() - Position())) {
            missileStep = Stage::Racing;
            force = (target - Position()).Normalized() * (travel.Length() / Time::Delta());
            OverlapGameSound("lockOn");
        }
        target = enemy->Position();
    }

    // The course is fixed by now; only the nose follows the enemy.
    void Race() {
        rg->velocity = force / Time::Delta();
        force += force * Time::Delta();
        object().SetRotation((enemy->Position() - Position()).Degrees());
    }

    void Contact(const Collision& hit) override {
        if (!IsFirstHit(hit)) return;
        ExplodeUnmarked(Position(), Damage + TankDamage / 5);
        Finish(kSpentSeconds);
    }

    static Vec2 Rough(Vec2 heading) {
        const Vec2 steps = heading.Normalized() * kHeadingSteps;
        return {std::trunc(steps.x), std::trunc(steps.y)};
    }
    float LoopRadius() const { return static_cast<float>(radius); }
    float AngleLength() const { return LoopRadius() * LoopRadius() * kPi / 360; }

    Ref<TankController> enemy;
    Stage missileStep = Stage::Coasting;
    float elapsed = 0;
    float direction = 1;  // 1 turns counter-clockwise
    float rotationSpeed = 0;
    float dg = 0;  // where it is on the loop, in degrees
    float rotated = 0;
    Vec2 missilePivot;
    Vec2 oldPos;  // where it was a step ago, on the unit circle
    Vec2 target;  // where the enemy was a step ago
    Vec2 force;   // one step of the race
};

Shellik& HomingMissile(Object& root) {
    auto& missile = root.Add<bltRadyab>();
    root.Require<RigidBody>().freezeRotation = true;
    missile.exhaust = root.Find("trail")->AddChild("exhaust").Hidden();
    BuildTrail(*missile.exhaust, Trail::Rocket, hue::Orange, kExhaustRadius);
    missile.exhaust->Add<AudioSource>("shotRocket");
    return missile;
}

using namespace hue;

// clang-format off
const WeaponEntry homingMissile{{
    .id = 16,
    .templates = {
        {16, {HomingMissile, {"missile", Trail::Streak, White}, {Blast::Fire, 50, 30},
              {.radius = 6}, {Muzzle::Cannon, "shotMortar"}}},
    },
}};
// clang-format on

}  // namespace
