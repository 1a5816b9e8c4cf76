/*
 * Runs one avatar tile. Launch reads the id, price and ownership that the creator has set; a tap
 * then reports an owned avatar through Click, or asks to confirm the gems and buys it.
 */
#include "social/profile/avatar_tile.h"

#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/common.h"
#include "shop/orders/prices.h"
#include "ui/pictures.h"
#include "ui/text/text.h"

void SelectAvatarButton::Launch() {
    btn->onClick.Add(this, &SelectAvatarButton::btn_Click);
    avatar->sprite = AvatarPicture(AvatarId);
    txtPrice->text = std::to_string(GemReq.Get());
    ShowOwnership();
}

void SelectAvatarButton::FrameStep() {
    // Checked every frame because the dialog changes IsSelected from outside without telling the
    // tile.
    SelectedSign->SetActive(IsSelected && !ForBuy);
}

void SelectAvatarButton::ShowOwnership() {
    buyPanel->SetActive(ForBuy);
    buyPanelP2->SetActive(ForBuy);
    avatar->grey = ForBuy;
}

void SelectAvatarButton::btn_Click() {
    if (!ForBuy) return Click(AvatarId);
    ConfirmGems(GemReq.Get(), {this, &SelectAvatarButton::Purchase});
}

void SelectAvatarButton::Purchase() {
    // If the request can't be sent, no gems are taken and the tile stays for sale.
    if (!client().BuyAvatar(AvatarId, true)) return Toast(msg::NoConnection);
    ForBuy = false;
    IsSelected = true;
    SharedInfo::resources.Gem = SharedInfo::resources.Gem.Get() - GemReq.Get();
    // Reads ForBuy, so it must follow the change above.
    ShowOwnership();
    Click(AvatarId);
}
