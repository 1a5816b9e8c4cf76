/*
 * Takes a reward card through its life: `Initialize` gives it a face and throws it up, `Click`
 * brings it forward and `Hide` flies it to the tank and destroys it. Physics moves the card until
 * the first of the last two calls, and tweens do so afterwards.
 */
#include "battle/flow/result/reward_card.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "ui/pictures.h"
#include "ui/sound/sfx_manager.h"

namespace {

// The push goes to either side by up to this much, but upwards by at least 12500, so a card leaves
// the ground even when it hardly drifts.
constexpr int kSidewaysForce = 5000;
constexpr int kLeastUpwardForce = 12500;
constexpr int kMostUpwardForce = 20000;
constexpr float kFlightSeconds = 0.5f;

}  // namespace

void BattleReward::Initialize(int ammoId, int count, AmmoType weightClass, Vec2 endPosition, Vec2 myTankPosition) {
    // Both targets are needed only later, by `Click` and `Hide`.
    _endPosition = endPosition;
    _myTankPosition = myTankPosition;
    switch (weightClass) {
        case AmmoType::None: ShowFace(brdMetal, ResourcePicture(ResourceType::Metal), count); break;
        case AmmoType::Ligh: ShowFace(brdLight, AmmoPicture(ammoId), count); break;
        case AmmoType::Medium: ShowFace(brdMedium, AmmoPicture(ammoId), count); break;
        case AmmoType::Heavy: ShowFace(brdHeavy, AmmoPicture(ammoId), count); break;
        case AmmoType::Hidden: break;
    }
    object().SetActive(true);
    rg->AddForce({static_cast<float>(Random::Range(-kSidewaysForce, kSidewaysForce)),
                  static_cast<float>(Random::Range(kLeastUpwardForce, kMostUpwardForce))});
}

void BattleReward::ShowFace(const Sprite& back, const Sprite& icon, int count) {
    sprBack->sprite = back;
    sprIcon->sprite = icon;
    txtCount->text = std::to_string(count);
}

void BattleReward::Click() {
    animator->SetTrigger("Zoom");
    LeavePhysics();
    Tween::Follow(object(), {_endPosition}, kFlightSeconds);
    Tween::Rotate(object(), 0, kFlightSeconds);
}

void BattleReward::Hide() {
    animator->SetTrigger("Hide");
    LeavePhysics();
    // The card is destroyed when the flight ends, not before, so the shrinking started by `Hide`
    // can be seen.
    Tween::Follow(object(), {_myTankPosition}, kFlightSeconds).OnComplete([this] {
        object().Destroy();
        PlayUiSound("fuix_(32)");
    });
}

// Or it would drop back to the ground from where it flew to.
void BattleReward::LeavePhysics() {
    rg->Halt();
    rg->simulated = false;
}
