/*
 * Shows the parts that belong to the tank's level and handles its tint, lock and sound. The level
 * can be written directly, because each frame passes it through ReDraw.
 */
#include "menu/tank/menu_tank.h"

#include "engine/audio/audio_source.h"
#include "engine/render/image.h"
#include "menu/tank/tank_part.h"
#include "ui/tanks/tank_model.h"

void InMenuTankController::Setup() {
    audio = object().Get<AudioSource>();
    if (audio) audio->Stop();
}

void InMenuTankController::FrameStep() {
    ReDraw(level);
}

void InMenuTankController::ReDraw(int newLevel) {
    level = std::clamp(newLevel, 1, kTopTankLevel);
    // The starting value of -1000 lies outside the clamped range, so the first call always reaches
    // the parts; later calls with the same level cost nothing.
    if (std::exchange(lastLevel, level) == level) return;
    for (auto* part : object().GetAllInChildren<InMenuTankPartController>()) part->ReDraw(level);
}

void InMenuTankController::Dark() {
    Tint(kDimmedTank);
}

void InMenuTankController::Light() {
    Tint({});
}

void InMenuTankController::Tint(Color color) {
    for (Image* image : object().GetAllInChildren<Image>()) image->color = color;
}

void InMenuTankController::ShowLock() {
    // The lock is built on first need and afterwards only switched on and off.
    if (!_lock) _lock = &Instantiate(LockObject, object());
    _lock->SetActive(true);
}

void InMenuTankController::Unlock() {
    if (_lock) _lock->SetActive(false);
}

void InMenuTankController::PlaySound() {
    if (audio) audio->Play();
}
