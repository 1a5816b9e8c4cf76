/*
 * Keeps one tank model in step with the wanted id, skin and level. The `Change...` methods store
 * what is wanted and `Refresh` compares it with what was last shown, swapping the model for a new
 * id or skin and merely redrawing it for a new level. `isSkinChanging` and `PlayAnimation`
 * together decide whether a swap is driven in and out or happens on the spot.
 */
#include "garage/tanks/tank_changer.h"

#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "menu/tank/menu_tank.h"
#include "menu/tank/tank_layout.h"
#include "ui/tanks/tank_model.h"

namespace {

constexpr float kDriveOutSeconds = 0.5f;

}  // namespace

std::string TankChanger::GetAssetBundleName(int tankId, const std::string& skinName, bool inMenu) {
    return TankModelName({.id = tankId, .skin = skinName, .view = inMenu ? TankView::Menu : TankView::Battle});
}

void TankChanger::ChangeTank(int tankId, std::string skinName, int tankLevel) {
    isSkinChanging = false;
    TankId = tankId;
    _skinName = std::move(skinName);
    ChangeTankLevel(tankLevel);
}

// A new skin replaces the model in place, because `isSkinChanging` turns `Slides` off until the
// next `ChangeTank`. The wish is stored even for a tank that is not owned, so a later `Refresh`
// would show it.
void TankChanger::ChangeSkin(int tankId, std::string skinName, int tankLevel) {
    isSkinChanging = true;
    TankId = tankId;
    _skinName = std::move(skinName);
    level = tankLevel;
    if (C_PlayerTank* owned = SharedInfo::playerInfo.FindTank(tankId)) {
        owned->selectedSkin = _skinName;
        Refresh();
    }
}

void TankChanger::ChangeTankLevel(int tankLevel) {
    level = tankLevel;
    Refresh();
}

void TankChanger::Refresh() {
    level = std::clamp(level, 1, kTopTankLevel);
    // `lastId` starts at -1, so the first call gets through even for id 0. Ids below 1 stand for
    // an empty place: the old model leaves and none is loaded.
    if (TankId != lastId || _skinName != lastSkinName) {
        RemoveModel();
        if (TankId >= 1) LoadModel();
        // Recorded even when loading failed, so the same id and skin are not tried again on each
        // refresh.
        lastId = TankId;
        lastSkinName = _skinName;
    }
    if (lastTank) lastTank->ReDraw(level);
}

void TankChanger::RemoveModel() {
    if (!lastTank) return;
    if (Slides()) {
        auto& animator = lastTank->object().Require<Animator>();
        // `LoadModel` leaves the animator off for a tank that came in without sliding, so it must
        // be switched on before it can drive out.
        animator.SetEnabled(true);
        animator.Play(AnimateToRight ? "InMenuTankOutToRight" : "InMenuTankOut");
    }
    // The old model lives on for half a second to finish its exit. The reference is dropped at
    // once, so that later calls act on the new model only.
    lastTank->DestroyAfter(Slides() ? kDriveOutSeconds : 0);
    lastTank = nullptr;
}

void TankChanger::LoadModel() {
    lastTank = AddMenuTank(object(), TankId, _skinName, level);
    if (!lastTank) {
        Log::Error("Load assetBundle has error!");
        return;
    }
    DisplaySkinSwitcher();
    if (PlayTankAudio) lastTank->PlaySound();
    if (DarkDraw) lastTank->Dark();

    auto& animator = lastTank->object().Require<Animator>();
    // Without a slide the animator stays off and the tank simply stands at the origin.
    animator.SetEnabled(Slides());
    if (Slides()) animator.Play(AnimateToRight ? "InMenuTankInToRight" : "InMenuTankIn");
}

void TankChanger::SetDark(bool dark) {
    if (!lastTank) return;
    if (dark) {
        lastTank->Dark();
    } else {
        lastTank->Light();
    }
}

void TankChanger::DisplaySkinSwitcher() {
    if (ShowSkinSwitcher) refreshSkinSwitcher(TankId);
}

InMenuTankController* TankChanger::Model() const {
    return lastTank.get();
}

// An empty place does not react to taps.
void TankChanger::Click(const PointerEvent&) {
    if (TankId >= 1) OnClick();
}
