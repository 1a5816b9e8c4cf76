#pragma once

#include <string>

#include "core/enums.h"
#include "engine/core/callback.h"
#include "engine/scene/object.h"
#include "shop/catalogue/shop_records.h"

class Animator;
class Button;
class CanvasGroup;
class Image;
class Label;

// Goods at a fixed price. The shop sets the fields, and the tile follows them and the wallet.
class PriceTile : public Component {
public:
    Ref<Label> txtPrice;
    Ref<Button> btn1;

    int Price = 0;
    ResourceType resourceType = ResourceType::Gem;
    Callback<int> Click;  // with the id of the goods

    void FrameStep() override;
};

// A pack of metal or of gems. It is switched off while its count is not above 0.
class ShopButton final : public PriceTile {
public:
    Ref<Label> txtCount;
    Ref<Label> txtOriginalPrice;
    Ref<Animator> animator;

    int Count = 0;
    int Id = 0;
    int OriginalPrice = 0;

    void ShowClaimAnimation();
    // Flies that many icons, if the tile has a `CoinMotion`.
    void Collect(int count);

    void Setup() override;
    void FrameStep() override;
};

// One of the three chests. It takes taps while the wallet is short too: its dialog checks the gems.
class ShopChestButton final : public PriceTile {
public:
    Ref<Label> txtArena;
    int Id = 0;

    void Setup() override;
};

// Cards of one ammo; sold out when its count is below 0.
class ShopAmmoButton final : public PriceTile {
public:
    Ref<Label> txtName, txtCount;
    Ref<Image> Icon, IconAnimated, Border;
    Ref<Object> Tick, OilIcon;
    Ref<CanvasGroup> canvasGroup;
    Ref<Animator> animator;

    int Count = 0;
    int AmmoId = -1;

    void NewShow();
    void Show() { Rest(1); }
    void Hide() { Rest(0); }

    void Setup() override;
    void FrameStep() override;

private:
    void Rest(float alpha);
};

// A bundle of a chest, gems and metal, with the time that it has left.
class ShopBundleButton final : public Component {
public:
    Ref<Animator> anim;
    Ref<Label> txtTitle, txtPrice, txtGem, txtMetal, txtTimer, txtValue;
    Ref<Object> rctMetal;
    Ref<Image> chest;
    Ref<Button> btn;

    C_ArenaBundle bundleInfo;
    Callback<const std::string&> Click;  // with the bundle's type and id

    void Init();
    void Disable();

    void Setup() override;
    void FrameStep() override;
};
