/*
 * Copies the wallet into four counters on each frame where a figure has changed, and turns a rise
 * in XP level into a call of `showLevelUp`. `Setup` wires the buttons only if this instance
 * becomes the sole one. The per-frame work then waits for `Initialize`, which records the starting
 * XP so that it is not taken for progress. The shop and level road buttons go through the
 * tutorial's access check before they open anything.
 */
#include "menu/bars/resource_bar.h"

#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/scene/sole_instance.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "menu/bars/counter_bar.h"
#include "tutorial/button_access.h"
#include "ui/dialogs/dialog_manager.h"

void OpenShopAt(const char* section) {
    if (!CheckButtonAccess::Check(AccessName::other)) return;
    SharedInfo::ShopSceneScrollTo = section;
    Scenes::Load(SceneName::Shop);
}

void ResourceBarController::Setup() {
    if (!BecomeSoleInstance(*this)) return;
    btnGemShop->onClick.Add(this, [] { OpenShopAt("Gem"); });
    btnMetalShop->onClick.Add(this, [] { OpenShopAt("Metal"); });
    btnXP->onClick.Add(this, &ResourceBarController::OpenLevelRoad);
}

void ResourceBarController::Initialize(int xp) {
    SharedInfo::resources.XP = xp;
    SharedInfo::profileData.XPLevel = SharedInfo::cache.biuldingLevels.XPLevelOf(xp);
    ShowLevelOf(xp);
    // `lastXP` starts at -1, which the built-in table reads as level 1, so without this line a
    // player of a higher level would get a level-up on the first frame.
    lastXP = xp;
    initialized = true;
}

void ResourceBarController::Show() {
    anim->SetBool("Show", true);
}

void ResourceBarController::Hide() {
    anim->SetBool("Show", false);
}

void ResourceBarController::FrameStep() {
    if (!initialized) return;
    const int gem = SharedInfo::resources.Gem.Get();
    const int metal = SharedInfo::resources.Metal();
    const int xp = SharedInfo::resources.XP.Get();
    const int trophy = SharedInfo::menuData.Trophy;
    if (gem == lastGem && metal == lastMetal && xp == lastXP && trophy == lastTrophy) return;

    const BuildingLevels& levels = SharedInfo::cache.biuldingLevels;
    const int oldLevel = levels.XPLevelOf(lastXP);
    const int newLevel = levels.XPLevelOf(xp);
    if (newLevel > oldLevel) {
        // With the built-in rows, going from 120 to 130 XP leaves level 2 (51 to 125) for level 3
        // (126 to 220): the callback gets 2 and 3, and the XP bar takes its new range before its
        // new value.
        showLevelUp(oldLevel, newLevel);
        ShowLevelOf(xp);
    }
    SharedInfo::profileData.XPLevel = newLevel;
    barGem->Value = lastGem = gem;
    barMetal->Value = lastMetal = metal;
    barXP->Value = lastXP = xp;
    barTrophy->Value = lastTrophy = trophy;
}

void ResourceBarController::ShowLevelOf(int xp) {
    const C_Level row = SharedInfo::cache.biuldingLevels.ExpRowOf(xp);
    barXP->Min = row.LMinValue;
    barXP->Max = row.LMaxValue;
    txtLevel->text = std::to_string(row.Level);
}

void ResourceBarController::OpenLevelRoad() {
    if (!DialogManager::instance || IsDialogOpen()) return;
    if (CheckButtonAccess::CheckOrScold(AccessName::other)) DialogManager::instance->Show("DialogXPLevels");
}
