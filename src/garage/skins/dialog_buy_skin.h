#pragma once

#include "shop/catalogue/shop_records.h"
#include "ui/dialogs/dialog.h"

// Shows a skin on its tank, with what it changes and its price. Its OK action is the opener's order.
class DialogBuySkin final : public Dialog {
public:
    Ref<Label> txtTankName;
    Ref<Label> txtSkinName;
    Ref<Label> txtPrice;
    Ref<Object> objChangeColor;
    Ref<Object> objChangeAnimation;
    Ref<Object> objChangeModel;
    Ref<Object> objChangeVFX;
    Ref<Object> objChangeSFX;
    Ref<Object> transformSkinLocation;
    Ref<Button> btnBuy;
    C_ShopSkin data;

    void Initial(const C_ShopSkin& offer);

private:
    void Launch() override;
    void Buy();
};
