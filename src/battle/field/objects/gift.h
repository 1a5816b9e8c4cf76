#pragma once

#include <string>

#include "engine/scene/component.h"

class Animator;
class ParticleSystem;
class RigidBody;

// The prize that springs out of a broken object and lies there until it is handed out.
class BattleObjectGiftController final : public Component {
public:
    // It sets off for its winner, bursts into icons, or goes to nobody.
    void StartCollect() { End("Collect", true); }
    void Explode() { End("Explode", true); }
    void CollectFailed() { End("Failed", false); }

    std::string GiftId;
    Ref<RigidBody> rigidBody2d;
    Ref<ParticleSystem> moveParticle;
    Ref<Animator> animator;

private:
    void End(const char* trigger, bool sparkles);
};

// A piece of a broken object, which lies about for a while.
class BattleObjectSlice final : public Component {
public:
    void FrameStep() override;

    float lifeTime = 25;
    float t = 0;
};
