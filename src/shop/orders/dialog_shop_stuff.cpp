/*
 * Shows a single offer and orders it once the wallet check passes. Initial works out the
 * discounted price, and Describe picks the texts and the panel that suit the offer's type. When
 * the order is granted the type decides again: the dialog leaves through OK, closes, or stays open
 * with its price replaced.
 */
#include "shop/orders/dialog_shop_stuff.h"

#include "core/state/shared_info.h"
#include "core/util/time_text.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/common.h"
#include "msg/shop.h"
#include "net/player_terms.h"
#include "shop/orders/prices.h"
#include "shop/tiles/offer_card.h"
#include "ui/text/text.h"

void DialogShopStuff::Initial(const ShopStuffItem& data) {
    _data = data;
    card->Init(data);
    // The label and the wallet check both use this discounted price, not `_data.price`.
    price = terms::OfferPrice(data.price, data.discount);
    gemIcon->SetActive(data.priceUnit != ResourceType::Free);
    ShowPrice(*txtPrice, data.priceUnit, price);
    Describe();
    OkButton->onClick.Add(this, [this] {
        // A refused check leaves the button enabled, since it is BeginOrder that turns it off.
        if (CheckWallet(_data.priceUnit, price)) BeginOrder();
    });
}

void DialogShopStuff::Describe() {
    Caption->text = OfferName(_data);
    switch (_data.type) {
        // The discount is quoted only for metal that has a price.
        case ShopStuffType::Metal:
            return DescribeAmount(msg::MetalAmount, _data.priceUnit == ResourceType::Free
                                                        ? ::Text(msg::FreeMetalOffer)
                                                        : ::Text(msg::CheapMetalOffer, _data.discount));
        case ShopStuffType::Gem: return DescribeAmount(msg::GemAmount, ::Text(msg::GemOffer));
        case ShopStuffType::Ammo: return DescribeAmount(msg::CardAmount, ::Text(msg::CardOffer));
        case ShopStuffType::BoostMetalCollector: {
            const MenuData& base = SharedInfo::menuData;
            // The base is both sources together: rates of 30 and 20 give 50.
            return DescribeBoost(msg::CollectorBoostOffer,
                                 base.MetalCollector.CollectRate() + base.IronMill.CollectRate());
        }
        case ShopStuffType::BoostBattleMetalReward: {
            const C_Arena* arena = SharedInfo::cache.FindArena(SharedInfo::profileData.Arena);
            // An arena that isn't in the cache counts as a reward of 0.
            return DescribeBoost(msg::BattleBoostOffer, arena ? arena->DestroyReward : 0);
        }
        // Inside the class `Text` is the label, so the message lookup needs the leading `::`. An
        // avatar uses neither panel, and both stay hidden.
        case ShopStuffType::Avatar: Text->text = ::Text(msg::AvatarOffer, _data.boostTime); break;
        default: break;
    }
}

void DialogShopStuff::DescribeAmount(MessageId comment, std::string text) {
    panelCount->SetActive(true);
    txtCountComment->text = ::Text(comment);
    txtCount->text = std::to_string(_data.value);
    Text->text = std::move(text);
}

void DialogShopStuff::DescribeBoost(MessageId text, int baseValue) {
    panelBoost->SetActive(true);
    Text->text = ::Text(text, _data.boostTime);
    txtBoostTime->text = TovLibrary::TimeSpanToText(std::chrono::hours(_data.boostTime));
    // Both labels get the same number, so a base of 50 reads as 50 + 50, a doubling.
    txtBoostBaseValue->text = txtBoostPlusValue->text = std::to_string(baseValue);
}

void DialogShopStuff::Granted(const ShopOfferResult&) {
    if (_data.type == ShopStuffType::Metal || _data.type == ShopStuffType::Gem) return OkButton_Click();
    card->animator->Play("Buyed");
    if (IsBoost(_data.type)) return CloseButton_Click();

    // An avatar or a card stays up to be admired.
    gemIcon->SetActive(false);
    // The button has been off since BeginOrder, so this text only reports the claim.
    txtPrice->text = ::Text(msg::Claimed);
}
