#pragma once

#include <map>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/object.h"
#include "shop/chests/chest_records.h"
#include "shop/reveals/reward_templates.h"

class Animator;
class ChestController;
class ChestItemController;
class Image;

// Opens a chest over the whole screen: one item for each tap, then all of them side by side, then a last tap closes
// it. It only shows; the wallet and the collection are the caller's business.
class ShopChestDisplayer final : public Component {
public:
    Ref<Image> backgroundSPRndr;
    Ref<Animator> animator;
    Ref<Object> ChestLocation;
    Ref<Object> TotalChestLocation;
    Ref<Object> totalsTitle;
    std::map<int, Template> Chests;  // by ChestType number
    RewardTemplates itemCards;
    RewardTemplates totalCells;

    // Runs when the player dismisses the overlay. It stays bound for the next chest.
    Callback<> LastClick;

    // A reveal that is still running gives way to the new one.
    void Show(int chestType, const C_ChestDetail& chestDetail, bool enableBGRndr);
    void Click();

    // Where a cell of the totals lies, from their anchor.
    static Vec2 TotalCellPosition(int index, int count);

    void FrameStep() override;

private:
    int ItemCount() const { return static_cast<int>(items.size()); }
    void ShowChestItem();
    void RevealNextItem();
    void BeginTotals();
    void StepTotals();
    void ShowTotalItems(int index);
    void Dismiss();
    void DestroyAll(float delay);

    Ref<ChestController> _chest;
    Ref<ChestItemController> lastChestItem;
    std::vector<ChestDetailItem> items;
    int ClickCount = 0;
    int totalItemIndex = 0;
    float sinceLastCell_ = 0;
    bool acceptsTaps_ = false;
    bool showTotal = false;
};
