#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/shot/shot_records.h"
#include "engine/scene/object.h"

class Image;
class RigidBody;
class TankController;

// The area of one blast. It hurts the tanks and battlefield objects in its circle, pushes props, turns a blast that
// hurt no tank into rage, and shows its reach as a fading circle.
class CircleEfficient final : public Component {
public:
    static constexpr float kLifeSeconds = 1.2f;

    void Initial(const ShotOrigin& origin, float areaRadius, float areaDamage, const StatusItem& status = {},
                 float life = kLifeSeconds, std::optional<Color> tint = {});
    // Applies the area, after `explosionDelay` if there is one.
    void CheckCollision(bool penetrateShield);
    static void AddExplosionForce2D(RigidBody& body, float force, Vec2 position, float reach);

    Ref<Object> impactParticle;  // a child that is set free, to outlive the area
    Ref<Image> CircleSprite;
    Color color;
    float explosionDelay = 0;

    void FrameStep() override;
    void LateFrameStep() override;

private:
    void ApplyDamage();
    bool Hit(TankController& tank) const;
    float ShooterMultiplier() const;

    float radius = 0;
    float damage = 0;
    float alpha = 0.7f;
    std::uint8_t team = 1;  // the rage shot's -1 becomes 255, which is nobody's
    std::string playerId;
    float rageMultiplier = 0.5f;
    bool _penetrateShield = false;
    StatusItem status_;
};
