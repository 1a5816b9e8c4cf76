/*
 * Brings a tank's shop tile up to date in every frame: below the required XP level it is grey and
 * names that level, otherwise it shows a single price, in metal if there is one and else in gems.
 */
#include "garage/workshop/buy_tank_button.h"

#include "core/state/shared_info.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/common.h"
#include "ui/kit/theme.h"
#include "ui/pictures.h"
#include "ui/text/text.h"

namespace {

// Holding exactly the price is enough; one less turns it red.
void ShowPrice(Object& icon, Label& label, bool shown, int price, int held) {
    icon.SetActive(shown);
    label.object().SetActive(shown);
    label.text = std::to_string(price);
    label.color = held < price ? palette::Red : palette::White;
}

}  // namespace

void BuyTankButton::Launch() {
    btnIcon->onClick.Add(this, [this] { ClickIcon(TankId); });
}

void BuyTankButton::FrameStep() {
    // Looks the picture up only when the id changes; lastId starts at -1, so tank 0 counts as a
    // change too.
    if (std::exchange(lastId, TankId) != TankId) Icon->sprite = TankPicture(TankId);
    const bool locked = SharedInfo::profileData.XPLevel < LevelReq;
    frame->grey = Icon->grey = locked;
    txtLevelReq->object().SetActive(locked);
    txtLevelReq->text = Text(msg::LevelNumber, LevelReq);
    ShowPrice(*MetalIcon, *txtMetalRes, !locked && MetalReq > 0, MetalReq, SharedInfo::resources.Metal());
    ShowPrice(*GemIcon, *txtGemRes, !locked && MetalReq <= 0, GemReq, SharedInfo::resources.Gem.Get());
}
