#pragma once

#include "shop/orders/offer_dialog.h"
#include "ui/text/message_id.h"

class ShopStuffCard;

// The offer of metal, gems, a boost or an avatar, free or for gems.
class DialogShopStuff final : public OfferDialog {
public:
    Ref<ShopStuffCard> card;
    Ref<Object> gemIcon;
    Ref<Object> panelCount, panelBoost;
    Ref<Label> txtCount, txtCountComment;
    Ref<Label> txtBoostTime, txtBoostBaseValue, txtBoostPlusValue;

    void Initial(const ShopStuffItem& data);

private:
    void Describe();
    void DescribeAmount(MessageId comment, std::string text);
    void DescribeBoost(MessageId text, int baseValue);
    void Granted(const ShopOfferResult& answer) override;

    int price = 0;
};
