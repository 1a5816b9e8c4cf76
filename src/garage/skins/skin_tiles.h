#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "shop/catalogue/shop_records.h"

class Animator;
class Button;
class Image;
class Label;

// A skin on sale in the shop: a poster, its names and its price. It takes taps once the poster has been fetched.
class SkinTile : public Component {
public:
    using ClickAction = Callback<const C_ShopSkin&>;

    Ref<Animator> animator;
    Ref<Label> txtTankName;
    Ref<Label> txtSkinName;
    Ref<Label> txtPrice;
    Ref<Image> tankImage;
    Ref<Button> button;
    C_ShopSkin data;

    virtual void Claim();

protected:
    // The poster is "<folder>/<prefix><tank>_<skin>.png".
    void Fill(const C_ShopSkin& offer, std::string folder, const std::string& prefix, ClickAction onClick);

private:
    void ShowPoster(TexturePtr poster);

    ClickAction click;
};

// A newly released skin. Its poster comes in three sizes, for one, two or three tiles to a row.
class NewSkinButton final : public SkinTile {
public:
    void Initial(const C_ShopSkin& offer, int buttonSize, ClickAction onClick);
};

// One of the week's skins, or an empty place for one.
class WeeklySkinButton final : public SkinTile {
public:
    Ref<Label> txtDiscountValue;
    Ref<Object> objDiscount;

    void Initial(const std::optional<C_ShopSkin>& offer, ClickAction onClick);
    void Claim() override;
};
