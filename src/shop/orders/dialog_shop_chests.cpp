/*
 * Fills the chest sale dialogs and runs their purchase. The day's offer orders through its base
 * class and passes the granted content to the reveal, while the other two only confirm the gems
 * and leave the order to their OK action. What the summary shows is first cut down by PromiseOf,
 * except in the half-price dialog, which shows the plain odds.
 */
#include "shop/orders/dialog_shop_chests.h"

#include "core/state/shared_info.h"
#include "engine/render/canvas.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/common.h"
#include "shop/chests/chest_rules.h"
#include "shop/orders/order_records.h"
#include "shop/orders/prices.h"
#include "shop/reveals/chest_displayer.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

std::string ArenaText() {
    return MessaageManager::GetArenaNumber(SharedInfo::profileData.Arena);
}

// On sale, ammo is promised only by its certain cards, never by its chances.
ChestOdds PromiseOf(C_ChestContent content) {
    // The content is a copy, so clearing the chances here leaves the caller's chest as it was.
    content.probabilityRareResource = content.probabilityScarceResource = 0;
    // A negative count is raised to 0, while a count of 2 stays 2.
    content.absolutelyRareResource = std::max(content.absolutelyRareResource, 0);
    content.absolutelyScarceResource = std::max(content.absolutelyScarceResource, 0);
    return OddsOf(content);
}

ChestOdds PromiseOf(const C_ChestPreview& preview) {
    // The ammo chances aren't passed along, as the other overload would clear them anyway.
    return PromiseOf(C_ChestContent{.fromMetal = preview.FromMetal,
                                    .toMetal = preview.ToMetal,
                                    .resCount = preview.ResourceCount,
                                    .absolutelyRareResource = preview.AbsolutelyRareResource,
                                    .absolutelyScarceResource = preview.AbsolutelyScarceResource,
                                    .ProbabilityTankCard = preview.ProbabilityTankCard,
                                    .AbsolutelyTankCard = preview.AbsolutelyTankCard});
}

}  // namespace

void DialogShopStuffChest::Initial(const C_ChestContent& chestData, const ShopStuffItem& data,
                                   ShopChestDisplayer& chestDisplayer, CanvasGroup& page) {
    _data = data;
    _chestdisplayer = chestDisplayer;
    _raycaster = page;
    summary.Show(*this, static_cast<ChestType>(data.chestId), PromiseOf(chestData));
    txtArena->text = ArenaText();

    const bool free = data.priceUnit == ResourceType::Free;
    const int price = PriceOf(data);
    objGem->SetActive(!free);
    ShowPrice(*txtPrice, data.priceUnit, price);
    // A free chest is ordered at the first tap; a priced one has to pass the gem confirmation
    // first. The price is the one worked out when the dialog was filled.
    OkButton->onClick.Add(this, [this, free, price] {
        free ? BeginOrder() : ConfirmGems(price, {this, [this] { BeginOrder(); }});
    });
}

void DialogShopStuffChest::Granted(const ShopOfferResult& answer) {
    // Without a chest in the answer no reveal starts, and the page keeps taking taps. The dialog
    // ends through OK either way.
    if (answer.chestDetail) {
        _raycaster->interactable = false;
        _chestdisplayer->Show(_data.chestId, *answer.chestDetail, false);
    }
    OkButton_Click();
}

void DialogShopChestPreview::Launch() {
    // `ChestData` must be set before Launch runs, because the summary and the price are taken from
    // it here.
    summary.Show(*this, ChestData.chestType, PromiseOf(ChestData));
    Sell(ChestData.GemRequire);
}

void DialogShopChestPreview::Sell(int gems) {
    txtArena->text = ArenaText();
    ShowPrice(*txtPrice, ResourceType::Gem, gems);
    OkButton->onClick.Add(this, [this, gems] { ConfirmGems(gems, {this, &Dialog::OkButton_Click}); });
}

void DialogBuyHalfPriceChest::Launch() {
    summary.Show(*this, ChestData.chestType, OddsOf(ChestData));
    Caption->text += ::Text(msg::SpecialOfferSuffix);
    ForBuy->SetActive(!buyed);
    txtBuyed->SetActive(buyed);
    // The halving rounds down: 75 gems become 37. Sell also fills the arena text and binds OK, so
    // the lines below serve only a chest already bought.
    if (!buyed) return Sell(ChestData.GemRequire / 2);
    txtArena->text = ArenaText();
    OkButton->onClick.Add(this, &Dialog::CloseButton_Click);
}
