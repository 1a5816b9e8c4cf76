/*
 * Looks up a skin's name in the shared table and puts tank models on stands for the dialogs and
 * the reveal.
 */
#include "garage/skins/skin_showcase.h"

#include "core/state/shared_info.h"
#include "menu/tank/menu_tank.h"
#include "menu/tank/tank_layout.h"
#include "ui/text/message_manager.h"

std::string SkinName(int tankId, const std::string& skinId) {
    const SkinDetail* skin = SharedInfo::cache.FindSkin(tankId, skinId);
    if (!skin) return {};
    return MessaageManager::Language == Languages::Persian ? skin->name_FA : skin->name_EN;
}

Object* ShowcaseTank(Object& stand, int tankId, const std::string& skinId, int level) {
    // The old model goes before the new one is tried, so a skin that cannot be shown does not
    // leave the previous tank standing under the wrong name.
    stand.DestroyChildren();
    const InMenuTankController* model = AddMenuTank(stand, tankId, skinId, level);
    return model ? &model->object() : nullptr;
}
