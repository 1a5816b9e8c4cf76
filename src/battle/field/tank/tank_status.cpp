/*
 * Keeps a tank's health, its timed effects and the work due when a turn or phase changes.
 * AddTankItem puts an effect in tankItems and shows its marker; NextTurn ages the list, drops what
 * has run out and hides markers that no longer have an item. SetGameStatus ends the old phase
 * before it starts the new one, and poison takes its toll on entering Shot.
 */
#include "battle/field/tank/tank_controller.h"
#include "battle/flow/hud/damage_number.h"
#include "engine/animation/animator.h"

namespace {

// NextTurn uses the result of MarkerOf for these without a null check, so a type listed here needs
// its own case there.
constexpr LockType kMarkedTypes[] = {LockType::MoveAndTarget, LockType::Poison, LockType::Shot, LockType::Shield};
// These values are exact in binary, so comparing them with == works; a multiplier outside the
// table fires no trigger.
constexpr std::pair<float, const char*> kMultiplierTriggers[] = {{1, "Hide"}, {1.5f, "1.5x"}, {2, "2x"}, {3, "3x"}};

}  // namespace

void TankController::SetHealth(float health) {
    health_ = health > MaxHealth ? MaxHealth : std::max(health, 0.f);
    // The percentage is kept in tenths: 125 of 1000 gives 125 / 10 = 12.5.
    healthPercent = MaxHealth > 0 ? static_cast<float>(ToInt(health_ / MaxHealth * 1000)) / 10 : 0;
}

bool TankController::Has(LockType type) const {
    return std::ranges::any_of(tankItems, [type](const TankItems& item) { return item.type == type; });
}

TankLock* TankController::MarkerOf(LockType type) const {
    switch (type) {
        case LockType::MoveAndTarget: return LOCK_moveAndTargetObject.get();
        case LockType::Shot: return LOCK_shotLockObject.get();
        case LockType::Poison: return PoisonObject.get();
        case LockType::Shield: return ShieldObject.get();
        default: return nullptr;
    }
}

void TankController::AddTankItem(LockType type, int turnCount, int turnDamage) {
    if (turnCount < 0) return;
    // NextTurn lowers the count before it erases, hence the extra one: a turnCount of 2 is stored
    // as 3, outlasts two calls and goes in the third.
    tankItems.push_back({.id = ++lockIndex_, .type = type, .turnCount = turnCount + 1, .damage = turnDamage});
    if (type == LockType::Shield) hasShield = true;
    if (type == LockType::ResetTarget) ShowEffector(TankEffector::ResetTarget);
    if (TankLock* marker = MarkerOf(type)) marker->Show();
}

void TankController::ShowEffector(TankEffector kind) {
    switch (kind) {
        case TankEffector::Healthup: Instantiate(EffectorHealth, Position()); break;
        case TankEffector::Target: Instantiate(EffectorTarget, Position()); break;
        case TankEffector::ResetTarget: Instantiate(EffectorResetTarget, Position()); break;
        case TankEffector::FuelUp: break;
    }
}

void TankController::NextTurn() {
    CanMove = true;
    for (TankItems& item : tankItems) --item.turnCount;
    std::erase_if(tankItems, [](const TankItems& item) { return item.turnCount < 1; });

    // Checked after the erasure, so an item added with a turnCount of 0 is already gone and resets
    // nothing.
    if (Has(LockType::ResetTarget)) {
        SetPower(0);
        SetAngle(0);
    }
    for (LockType type : kMarkedTypes) {
        if (!Has(type)) MarkerOf(type)->Hide();
    }
    hasShield = Has(LockType::Shield);
}

void TankController::SetGameStatus(GameStatus phase) {
    // Setting the same phase again must do nothing, or the poison would be taken twice.
    if (phase == gameStatus_) return;
    // A phase can end with the stick still held, and nobody stops the tank then.
    if (gameStatus_ == GameStatus::Move) StopMove();
    gameStatus_ = phase;
    AIAimCompleted = false;

    if (phase == GameStatus::Move) LetBotMove();
    if (phase == GameStatus::Target) LetBotAim();
    if (phase == GameStatus::Shot) TakePoison();
}

void TankController::TakePoison() {
    for (const TankItems& item : tankItems) {
        if (item.type != LockType::Poison) continue;
        // Several poisons add up, each with its own number. Health stops at zero but the number
        // does not: 5 health and 8 damage leave 0 and show 8.
        SetHealth(health_ - item.damage);
        PoisonObject->Show();
        Instantiate<textmmeshtest>(DamageNumberDisplayerTemplate, Position()).value = item.damage;
    }
}

void TankController::ShowDamageMultiplier() {
    if (damageMultiply == lastDamageMultiplier_) return;
    lastDamageMultiplier_ = damageMultiply;
    for (const auto& [multiplier, trigger] : kMultiplierTriggers) {
        if (multiplier == damageMultiply && damageMultiplierAnimator) damageMultiplierAnimator->SetTrigger(trigger);
    }
}
