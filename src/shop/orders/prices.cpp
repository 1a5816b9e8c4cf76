/*
 * Works out what an offer costs, holds it against the wallet in SharedInfo and writes new totals
 * back. ShowPrice and both wallet checks go through CanAfford, so a price drawn in red is one that
 * a check would refuse at that moment. ConfirmGems goes a step further and asks the player before
 * the given action runs.
 */
#include "shop/orders/prices.h"

#include "core/state/shared_info.h"
#include "engine/text/label.h"
#include "msg/common.h"
#include "net/player_terms.h"
#include "shop/orders/dialog_accept_buy.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/theme.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/text.h"

bool IsBoost(ShopStuffType kind) {
    return kind == ShopStuffType::BoostMetalCollector || kind == ShopStuffType::BoostBattleMetalReward;
}

const C_ChestContent* ChestContentOf(const ShopStuffItem& offer) {
    return SharedInfo::cache.ChestContent(static_cast<ChestType>(offer.chestId), SharedInfo::profileData.Arena);
}

// Free is tested first, so a free chest costs 0 whatever its table entry says. A chest that the
// table lacks falls back to the price in the offer, and a boost costs its list price with any
// discount ignored.
int PriceOf(const ShopStuffItem& offer) {
    using enum ShopStuffType;
    if (offer.priceUnit == ResourceType::Free) return 0;
    if (offer.type == Chest) {
        const C_ChestContent* content = ChestContentOf(offer);
        return terms::OfferPrice(content ? content->GemRequire : offer.price, offer.discount);
    }
    const bool takesDiscount = offer.type == Ammo || offer.type == Avatar || offer.type == Metal;
    return takesDiscount ? terms::OfferPrice(offer.price, offer.discount) : offer.price;
}

bool CanAfford(ResourceType unit, int price) {
    if (unit == ResourceType::Metal) return SharedInfo::resources.Metal() >= price;
    return unit != ResourceType::Gem || SharedInfo::resources.Gem.Get() >= price;
}

void ShowPrice(Label& label, ResourceType unit, int price) {
    const bool free = unit == ResourceType::Free || unit == ResourceType::Video;
    label.text = free ? Text(msg::Free) : std::to_string(price);
    label.color = CanAfford(unit, price) ? palette::White : palette::Red;
}

bool CheckWallet(ResourceType unit, int price) {
    if (CanAfford(unit, price)) return true;
    PlayUiSound("cancel");
    Toast(msg::NotEnoughResources);
    return false;
}

bool CheckWalletOrAdvise(ResourceType unit, int price) {
    if (CheckWallet(unit, price)) return true;
    ShowDialog("DialogNotEnoughtResources");
    return false;
}

void ConfirmGems(int price, DialogAction onYes) {
    if (!CheckWalletOrAdvise(ResourceType::Gem, price)) return;
    AskToSpend(Text(msg::ConfirmSpending), ResourceType::Gem, price, std::move(onYes));
}

void SetWallet(int metal, int gems) {
    SharedInfo::resources.SetMetal(metal);
    SharedInfo::resources.Gem = gems;
}

// Metal above the building capacity is lost: with 450 in the wallet, room for 500 and 100 added,
// the total becomes 500.
void AddMetal(int amount) {
    SharedInfo::resources.SetMetal(std::min(SharedInfo::resources.Metal() + amount, Building::Capacity()));
}
