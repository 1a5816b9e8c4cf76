/*
 * Fills the dialog from one offer and guards its purchase. Initial keeps a copy of the offer,
 * because Buy needs the price after the call has ended. Buy runs the OK action only when
 * CheckWallet accepts that many gems.
 */
#include "garage/skins/dialog_buy_skin.h"

#include "core/state/shared_info.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "garage/skins/skin_showcase.h"
#include "msg/common.h"
#include "shop/orders/prices.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

void DialogBuySkin::Initial(const C_ShopSkin& offer) {
    data = offer;
    txtSkinName->text = SkinName(offer.tankId, offer.skinId);
    txtTankName->text = MessaageManager::GetTankName(offer.tankId);
    txtPrice->text = std::to_string(offer.price);

    const SkinDetail* listed = SharedInfo::cache.FindSkin(offer.tankId, offer.skinId);
    // A skin that the table lacks gets a default record, whose flags are all false, so none of the
    // five change rows is shown.
    const SkinDetail skin = listed ? *listed : SkinDetail{};
    objChangeColor->SetActive(skin.changed_color);
    objChangeAnimation->SetActive(skin.changed_animation);
    objChangeModel->SetActive(skin.changed_model);
    objChangeVFX->SetActive(skin.changed_vfx);
    objChangeSFX->SetActive(skin.changed_sfx);
    ShowcaseTank(*transformSkinLocation, offer.tankId, offer.skinId);
}

void DialogBuySkin::Launch() {
    btnBuy->onClick.Add(this, &DialogBuySkin::Buy);
}

void DialogBuySkin::Buy() {
    if (CheckWallet(ResourceType::Gem, data.price)) OkButton_Click();
}
