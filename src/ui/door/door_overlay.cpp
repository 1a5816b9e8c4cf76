/*
 * Runs the doors through Animator triggers and a delayed Disable, and changes the tip every 15
 * seconds and at each opening.
 */
#include "ui/door/door_overlay.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/text/label.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/tips.h"

namespace {
constexpr float kTipSeconds = 15;
constexpr float kOpeningSeconds = 1;
}  // namespace

void DoorCanvaseController::Launch() {
    // Doors that opened again in an earlier menu were never taken down by a battle.
    if (instance) instance->object().Destroy();
    instance = this;
    object().KeepAcrossScenes();
    ChangeTipText();
}

void DoorCanvaseController::FrameStep() {
    t += Time::Delta();
    if (t < kTipSeconds) return;
    t = 0;
    ChangeTipText();
}

void DoorCanvaseController::ChangeTipText() {
    txtTips->text = RandomTip();
}

void DoorCanvaseController::Close(bool isFirendly) {
    // An Open less than a second ago still has its Disable pending, which would hide the doors
    // while they close.
    CancelInvoke("Disable");
    object().SetActive(true);
    // A repeated Close finds isClosed already true and sets no second trigger.
    if (!std::exchange(isClosed, true)) anim->SetTrigger(isFirendly ? "CloseFriendly" : "CloseNormal");
}

void DoorCanvaseController::Open() {
    isClosed = false;
    OverlapUiSound("opendoor");
    // A trigger not yet consumed could otherwise close the doors again after they open.
    anim->ResetTrigger("CloseFriendly");
    anim->ResetTrigger("CloseNormal");
    anim->Play("DoorsOpen");
    Invoke("Disable", kOpeningSeconds, &DoorCanvaseController::Disable);
    ChangeTipText();
}

void DoorCanvaseController::Disable() {
    object().SetActive(false);
}
