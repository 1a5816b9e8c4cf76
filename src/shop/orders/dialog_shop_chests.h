#pragma once

#include "shop/chests/chest_summary.h"
#include "shop/orders/offer_dialog.h"

struct C_ChestContent;
class CanvasGroup;
class ShopChestDisplayer;

// A chest among the day's offers, free or at a discount. It orders the chest and hands it to the reveal.
class DialogShopStuffChest final : public OfferDialog {
public:
    ChestSummary summary;
    Ref<Label> txtArena;
    Ref<Object> objGem;

    // The page stops taking taps when the reveal begins; the overlay's `LastClick` has to bring it back.
    void Initial(const C_ChestContent& chestData, const ShopStuffItem& data, ShopChestDisplayer& chestDisplayer,
                 CanvasGroup& page);

private:
    void Granted(const ShopOfferResult& answer) override;

    Ref<ShopChestDisplayer> _chestdisplayer;
    Ref<CanvasGroup> _raycaster;
};

// One of the three chests that are always on sale. The opener sets `ChestData`, and its OK action is the order.
class DialogShopChestPreview : public Dialog {
public:
    C_ChestPreview ChestData;

    ChestSummary summary;
    Ref<Button> OkButton;
    Ref<Label> txtArena;
    Ref<Label> txtPrice;

protected:
    void Launch() override;
    void Sell(int gems);
};

// A chest at half its price, or one that has been bought already: then OK is the cancel action.
class DialogBuyHalfPriceChest final : public DialogShopChestPreview {
public:
    Ref<Object> ForBuy;
    Ref<Object> txtBuyed;
    bool buyed = false;

private:
    void Launch() override;
};
