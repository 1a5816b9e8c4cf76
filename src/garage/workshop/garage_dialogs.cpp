/*
 * Fills the garage's two story dialogs from a tank id when they launch, and lets the invitation
 * dialog load the garage scene.
 */
#include "garage/workshop/garage_dialogs.h"

#include "core/scene_names.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "garage/skins/skin_showcase.h"
#include "tutorial/button_access.h"
#include "ui/pictures.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

// A tank's message id is the block plus its id: tank 1 has its name at 2200 and its story at 2250,
// so the names have room for tanks 1 to 50.
constexpr int kDriverNames = 2199;
constexpr int kDriverStories = 2249;

// Empty for a tank that is newer than the game.
std::string TextOfTank(int block, int tankId) {
    const MessageId id{block + tankId};
    return HasText(id) ? Text(id) : "";
}

}  // namespace

void DialogTankInfo::Launch() {
    txtTankName->text = MessaageManager::GetTankName(TankId);
    txtTankComments->text = MessaageManager::GetTankStory(TankId);
    // Level 0 stands for a tank that isn't owned, and is shown as level 1.
    ShowcaseTank(*stand, TankId, "", std::max(TankLevel, 1));
}

void DialogCharacterInfo::Launch() {
    txtTankName->text = TextOfTank(kDriverNames, TankId);
    txtTankComments->text = TextOfTank(kDriverStories, TankId);
    portrait->sprite = DriverPicture(TankId);
}

void DialogTankShop::Launch() {
    btnEnterTankShop->onClick.Add(this, [] {
        if (!CheckButtonAccess::CheckOrToast(AccessName::dialogTankShopEnterbtn)) return;
        PlayUiSound("pause");
        Scenes::Load(SceneName::Garage);
    });
}
