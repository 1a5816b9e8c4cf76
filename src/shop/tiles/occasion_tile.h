#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "shop/catalogue/shop_records.h"

class Button;
class Image;
class Label;
class ShopChestDisplayer;

// An occasion's pack on its own poster, which it fetches; without the poster it takes no taps. It also hands out the
// pack's gifts, one after another.
class ShopOccasionPack final : public Component {
public:
    Ref<Button> button;
    Ref<Image> imgBackGround;
    Ref<Label> txtName, txtPrice, txtGemReward, txtMetalReward;
    Ref<Object> objBuyed, objLoading;
    Ref<Object> objRewards, objPrice;

    void Initial(const C_OccasionPack& data, Callback<int> click, ShopChestDisplayer& overlay);
    int GetPackId() const { return _data.Id; }

    void Buying();
    void Enable();
    void Complete();
    // At most once.
    void Show(const OccasionPackResult& gifts);

private:
    void ShowPoster(TexturePtr poster);
    Sequence HandOut(OccasionPackResult gifts);

    C_OccasionPack _data;
    Ref<ShopChestDisplayer> _shopChestDisplayer;
    bool shown = false;
};

// Lays the tiles of one end date out in centred rows, widest first, and gives their bar its height.
void ArrangeOccasionPackage(Object& bar, std::vector<Object*> packs);
