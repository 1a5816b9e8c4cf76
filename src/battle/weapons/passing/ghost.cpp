#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "engine/core/time.h"

namespace {

// Weaves along its line through ground and shields, and blasts only on an opponent. Each of a volley has its own pace
// and its own place in the wave.
class bltGhost final : public Shellik {
    static constexpr float kSpeedOffsets[] = {0, 25, -10, 3, 45, 50};
    static constexpr float kPhaseStep = 60;
    static constexpr float frequency = 7;
    static constexpr float magnitude = 15;
    static constexpr float speedFrequency = 3;
    static constexpr float speedMagnitide = 50;

    void Fired() override {
        MoveSpeed += kSpeedOffsets[volleyIndex % std::ssize(kSpeedOffsets)];
        _phase = kPhaseStep * static_cast<float>(volleyIndex) * kRadiansPerDegree;
        pos = Position();
        axis = std::exchange(_shotForce, {}).Normalized();
        object().scale.y *= static_cast<float>(startDirection);
        object().SetRotation(axis.Degrees());
    }

    void FrameStep() override {
        if (!explided) Drift();
        Shellik::FrameStep();
    }

    void Drift() {
        ti += Time::Delta();
        pos += axis * Time::Delta() * (MoveSpeed + std::sin(ti * speedFrequency) * speedMagnitide);
        object().SetPosition(pos + axis.Rotated(90) * std::sin(_phase + ti * frequency) * magnitude);
    }

    void TriggerEnter(Collider& other) override {
        if (explided || !IsOpponentOf(playerId, other)) return;
        explided = true;
        explode(Position(), penetrate);
        Finish();
    }

    float MoveSpeed = 300;
    Vec2 axis;
    Vec2 pos;  // on the line that it weaves around
    float _phase = 0;
    float ti = 0;
};

}  // namespace

Shellik& kind::Ghost(Object& root) {
    return root.Add<bltGhost>();
}
