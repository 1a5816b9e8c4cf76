#include "shop/orders/offer_dialog.h"

#include "core/protocol/client.h"
#include "engine/ui/button.h"
#include "shop/orders/order_records.h"
#include "shop/orders/prices.h"

void OfferDialog::BeginOrder() {
    PreventExit = true;
    OkButton->interactable = false;
    client().orderShopOfferComplete.Bind(this, &OfferDialog::OrderShopOfferComplete);
    InvokeRepeating("OrderShopStuff", 0, 1, &OfferDialog::OrderShopStuff);
}

void OfferDialog::OrderShopStuff() {
    client().OrderShopOffer(_data.serverPackGroupName, _data.serverPackName);
}

void OfferDialog::OrderShopOfferComplete(const ShopOfferResult& answer) {
    // Every repeat is answered, and on a slow line an earlier dialog's answers may still be coming in.
    if (completed || answer.type != _data.serverPackGroupName || answer.name != _data.serverPackName) return;
    completed = true;
    PreventExit = false;
    CancelInvoke("OrderShopStuff");
    SetWallet(answer.metal, answer.gem);
    Granted(answer);
}
