#pragma once

#include "shop/catalogue/shop_records.h"
#include "ui/dialogs/dialog.h"

struct ShopOfferResult;

// A dialog that orders one of the day's offers. It repeats the order, and cannot be left, until the server answers.
class OfferDialog : public Dialog {
public:
    Ref<Button> OkButton;
    Ref<Label> txtPrice;

    ShopStuffItem _data;
    bool completed = false;  // the order's answer has been applied

protected:
    void BeginOrder();
    // Once, when the wallet already has its new totals.
    virtual void Granted(const ShopOfferResult& answer) = 0;

private:
    void OrderShopStuff();
    void OrderShopOfferComplete(const ShopOfferResult& answer);
};
