/*
 * Ends a gift's rest in one of three ways, told apart by an animator trigger, and removes a broken
 * object's pieces once their time is up.
 */
#include "battle/field/objects/gift.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"

void BattleObjectGiftController::End(const char* trigger, bool sparkles) {
    if (rigidBody2d) rigidBody2d->Halt();
    if (sparkles && moveParticle) moveParticle->Play();
    if (animator) animator->SetTrigger(trigger);
}

void BattleObjectSlice::FrameStep() {
    t += Time::Delta();
    if (t > lifeTime) object().Destroy();
}
