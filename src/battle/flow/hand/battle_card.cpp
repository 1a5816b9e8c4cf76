/*
 * Moves and draws one card of the hand. The hand calls Available, UseAmmo, MoveRageToDeck or
 * MoveTo with a target place; these store the target and set off a clip or a timed slide, and
 * FrameStep then carries the card there. The state and isMovingRageToDeck choose which bar is
 * followed, so a card follows one movement at a time. Taps reach the hand's callback from an
 * available, enabled card alone.
 */
#include "battle/flow/hand/battle_card.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "msg/common.h"
#include "ui/pictures.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/text.h"

namespace {

// Remembers the bar as it compares, so it is true once per new value. When a clip has stopped
// moving its bar, FrameStep gets past that branch and a slide can run.
bool Changed(float bar, float& lastBar) {
    return std::exchange(lastBar, bar) != bar;
}

}  // namespace

void BattleCard::Initial(const GameBullet& info, int level, int tankDamage, Callback<int> click) {
    _click = std::move(click);
    isMovingRageToDeck = false;
    ammoInfo = info;
    state = BattleCardState::Hidden;
    srIcon->sprite = AmmoPicture(AmmoId());
    srElement->sprite = ElementPicture(info.elementType);
    ShowWeightClass();
    // The rage card has no damage or level from the ammo tables, so both start at 0 and the hand
    // fills them in later.
    const bool isAmmo = AmmoId() < kRageAmmoId;
    ShowDamage(isAmmo ? info.DamageAt(level, tankDamage) : 0);
    ShowLevel(isAmmo ? level : 0);
}

void BattleCard::ShowWeightClass() {
    const auto show = [this](int rarity, const Sprite& frame) {
        animator->SetInteger("Rarity", rarity);
        srBorder->sprite = frame;
    };
    if (ammoInfo.type == AmmoType::Ligh) show(0, sprLight);
    if (ammoInfo.type == AmmoType::Medium) show(1, sprMedium);
    if (ammoInfo.type == AmmoType::Heavy) show(2, sprHeavy);
    // Comes after the weight classes, so that the rage card's 3 wins over whatever they set.
    if (AmmoId() == kRageAmmoId) animator->SetInteger("Rarity", 3);
}

void BattleCard::ShowDamage(int damage) {
    txtDamage->text = std::to_string(damage);
}

void BattleCard::ShowLevel(int level) {
    txtLevel->text = Text(msg::LevelNumber, level);
}

// Gives the target with its angle put so that the card turns the short way.
CardPositionRotation BattleCard::BeginMove(CardPositionRotation target) {
    isMovingRageToDeck = false;
    moveTime = 0;
    startRot = object().LocalRotation();
    // From 355 to -5 the plain way is 360 degrees, but -5 + 360 = 355 is no way at all, so the
    // target becomes 355 and the card does not spin.
    if (std::abs(target.rotation + 360 - startRot) < std::abs(target.rotation - startRot)) target.rotation += 360;
    return target;
}

void BattleCard::Available(CardPositionRotation place) {
    ready_ = BeginMove(place);
    startPos = object().LocalPosition();
    state = BattleCardState::Available;
    Deselect();
    // Clears a trigger that may still be pending, or the card could play its way out right after
    // coming in.
    animator->ResetTrigger("Use");
    animator->SetTrigger("Available");
}

void BattleCard::UseAmmo(CardPositionRotation place) {
    used_ = BeginMove(place);
    startPos = object().LocalPosition();
    animator->SetBool("RageToDeck", false);
    animator->ResetTrigger("Available");
    // The clip starts only on the change to Used. The rage card can be sent off twice, once when
    // fired and again when its level falls below 1, and must not replay it.
    if (std::exchange(state, BattleCardState::Used) != BattleCardState::Used) animator->SetTrigger("Use");
}

void BattleCard::MoveRageToDeck(CardPositionRotation place) {
    // A second call during the move would take a new starting angle halfway. The flag has to be
    // set after BeginMove, which clears it.
    if (isMovingRageToDeck) return;
    move_ = BeginMove(place);
    isMovingRageToDeck = true;
    state = BattleCardState::Available;
    Deselect();
    animator->ResetTrigger("Use");
    animator->SetBool("RageToDeck", true);
}

void BattleCard::MoveTo(CardPositionRotation place) {
    move_ = BeginMove(place);
    // Also after BeginMove, which sets the time to 0 and so ends any earlier slide.
    moveTime = maxMoveTime;
}

void BattleCard::FrameStep() {
    const bool available = state == BattleCardState::Available;
    if (state == BattleCardState::Used && Changed(bar_ReadyToUsed, lastBar_ReadyToUsed)) {
        Blend(startPos, used_, bar_ReadyToUsed);
    } else if (available && !isMovingRageToDeck && Changed(bar_InitToReady, lastBar_InitToReady)) {
        Blend(startPos, ready_, bar_InitToReady);
    } else if (available && isMovingRageToDeck && Changed(bar_RageToReady, lastBar_RageToReady)) {
        // Starts from where the card is now, not from startPos, so each step covers a share of the
        // way that is left and the card slows down as it arrives.
        Blend(object().LocalPosition(), move_, bar_RageToReady);
    } else if (moveTime > 0) {
        moveTime -= Time::Delta();
        // With 0.125 of the 0.25 seconds left the progress is 0.5: the card covers half of the
        // remaining distance in that frame.
        Blend(object().LocalPosition(), move_, 1 - moveTime / maxMoveTime);
    }
}

void BattleCard::Blend(Vec2 from, const CardPositionRotation& to, float progress) {
    object().SetLocalPosition(Lerp(from, to.position, progress));
    object().SetLocalRotation(Lerp(startRot, to.rotation, progress));
}

void BattleCard::SetTappable(bool tappable) {
    _enabled = tappable;
    animator->SetBool("Enabled", tappable);
}

void BattleCard::Select() {
    animator->SetBool("Select", true);
}

void BattleCard::Deselect() {
    animator->SetBool("Select", false);
}

void BattleCard::Click(const PointerEvent&) {
    // A used or hidden card ignores taps even while it is enabled.
    if (state == BattleCardState::Available && _enabled) _click(AmmoId());
}

void BattleCard::_PlaySelectRagePS() {
    psSelectRage->Play();
}

void BattleCard::_PlayReadyRagePS() {
    psReadyRage->Play();
}

void BattleCard::_PlaySelectToUsedPS() {
    psSelectToUsed->Play();
}

void BattleCard::_SFXMove() {
    OverlapUiSound("CardMove_SFX");
}

void BattleCard::_SFXFlip() {
    OverlapUiSound("CardFlip_SFX");
}

void BattleCard::_SFXSelect() {
    OverlapUiSound("CardSelect_SFX");
}

void BattleCard::_SFXReady() {
    OverlapUiSound("CardReady_SFX");
}

void BattleCard::_SFXRageReady() {
    OverlapUiSound("RageReady_SFX");
}
