#pragma once

#include <deque>
#include <vector>

#include "engine/scene/object.h"
#include "shop/chests/chest_records.h"

class BundleItem;
class Label;
class ShopChestDisplayer;

// Unpacks a granted bundle over the whole screen, one large item at a time, and then hands its chest to the chest
// overlay. With or without a chest, it ends with that overlay's `LastClick`.
class ShopBundleDisplayer final : public Component {
public:
    Template MetalPref;
    Template gemPref;
    Template TankPref;
    std::vector<Template> chestPrefabs;  // entry 0 is shop chest 1
    Ref<Object> ItemLocataion;
    Ref<ShopChestDisplayer> chestDisplayer;
    Ref<Label> txtTitle;
    Ref<Label> txtBundleName;

    void Show(const C_BundleDetails& details);

    void FrameStep() override;

private:
    struct Entry {
        Template layout;
        int value = 0;
        int tankLevel = 0;
        int tankId = 0;
    };

    void ShowArenaName();
    int ShopChestNumber() const;
    void ShowItems();
    void HandOver();

    C_BundleDetails bundleDetail;
    std::deque<Entry> showQueue;
    Ref<BundleItem> lastItem;
};
