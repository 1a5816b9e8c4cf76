/*
 * Fills a row with the avatars that the player lacks and takes the choice of one. A tapped tile
 * picks the currency, asks for confirmation and reports its avatar's id through Click, or -1 if
 * the player can't pay. The dialog turns an id into its OK action and -1 into a close.
 */
#include "garage/avatars/dialog_buy_avatar.h"

#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/common.h"
#include "shop/orders/dialog_accept_buy.h"
#include "ui/kit/theme.h"
#include "ui/pictures.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/text.h"

using SharedInfo::resources;

namespace {

constexpr float kTilePitch = 238;
constexpr float kTileDrop = 120;
constexpr float kRowHeight = 300;

}  // namespace

void ButAvatarButton::Launch() {
    const bool inMetal = MetalReq >= 1;
    const int price = inMetal ? MetalReq : GemReq;
    img->sprite = AvatarPicture(AvatarId);
    priceIcon->sprite = ResourcePicture(inMetal ? ResourceType::Metal : ResourceType::Gem);
    txtvalue->text = std::to_string(price);
    // Red refers only to the currency shown: a metal price in red may still be payable in gems.
    txtvalue->color = price > (inMetal ? resources.Metal() : resources.Gem.Get()) ? palette::Red : palette::White;
    btn->onClick.Add(this, &ButAvatarButton::Tapped);
}

void ButAvatarButton::Tapped() {
    if (!Click) return;
    const DialogAction choose(this, [this] { Click(AvatarId); });
    if (MetalReq >= 1 && resources.Metal() >= MetalReq) {
        AskToSpend(Text(msg::ConfirmSpending), ResourceType::Metal, MetalReq, choose);
    } else if (MetalReq >= 0 && GemReq <= resources.Gem.Get()) {
        AskToSpend(Text(MetalReq == 0 ? msg::ConfirmSpending : msg::ConfirmGemsForMetal), ResourceType::Gem, GemReq,
                   choose);
    } else {
        PlayUiSound("cancel");
        Toast(msg::NotEnoughResources);
        Click(-1);
    }
}

void DialogBuyAvatar::Launch() {
    float width = 0;
    for (const C_Avatar& avatar : allAvatars) {
        if (Holds(myAvatars, avatar.Id)) continue;
        auto& tile = Instantiate<ButAvatarButton>(BuyAvatarButtonPrefab, *panel);
        tile.object().At(width, -kTileDrop).name = "avatar" + std::to_string(avatar.Id);
        // The tile's Launch reads these fields, so they have to be filled before it runs.
        tile.AvatarId = avatar.Id;
        tile.GemReq = avatar.GemRequire;
        tile.MetalReq = avatar.MetalRequire;
        tile.Click.Bind(this, &DialogBuyAvatar::btnBuy_Click);
        width += kTilePitch;
    }
    // Owned avatars leave no gap, so three tiles make 3 * 238 = 714, the last gap included.
    panel->Sized(width, kRowHeight);
}

void DialogBuyAvatar::btnBuy_Click(int avatarId) {
    if (avatarId < 1) return CloseButton_Click();
    // Must be set before the OK action runs, because the opener reads the choice from it.
    BuyAvatarId = avatarId;
    OkButton_Click();
}
