#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "shop/orders/offer_dialog.h"

class Image;
class ShopStuffCard;
class UpgradeBar;

// One offer of a chain of three, as a fan of ammo cards. The player buys it, or skips it and sees the next.
class DialogHalfPriceAmmo final : public OfferDialog {
public:
    using SkipAction = Callback<const ShopStuffItem&>;

    Ref<Animator> barAnimator;  // "Ready1" to "Ready3"
    Ref<ShopStuffCard> card;
    Ref<Object> transformCardLocation;
    Template fanCard;
    Ref<Image> elementImage, priceIcon;
    Ref<Button> btnSkip;
    Ref<Label> txtBulletName, txtDamage, txtComments;
    Ref<UpgradeBar> upgradeBar;

    void Initial(std::vector<ShopStuffItem> allData, int index, SkipAction skipCallBack);

private:
    void SetData(int index);
    void EnableButtons();
    void Createcards();
    void SpreadFan(float share);
    void Buy();
    void Granted(const ShopOfferResult& answer) override;
    void Skip();
    void SkipShopStuff();
    void SkipShopOfferComplete();
    Sequence Flip();

    std::vector<ShopStuffItem> _allData;
    int index_ = 0;
    SkipAction _skipCallback;
    std::vector<Ref<Object>> cards;
};
