/*
 * Reveals a chest's contents tap by tap, then lays them all out in a grid of totals. ClickCount is
 * the state: below the item count it is the index of the next card, at the count it starts the
 * totals, and beyond it a tap dismisses the overlay. With two items, taps one and two show cards,
 * tap three the totals and tap four closes. FrameStep feeds in the taps and adds the cells of the
 * totals over time.
 */
#include "shop/reveals/chest_displayer.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "shop/reveals/chest_model.h"
#include "shop/reveals/reward_card.h"

namespace {

constexpr int kItemsInRow = 12;
constexpr int kCellWidth = 100;
constexpr int kRowHeight = 150;
constexpr float kSecondsPerCell = 0.05f;
constexpr float kLargestTotals = 1.8f;
constexpr float kClearDelay = 0.15f;

ShopStuffType KindOf(const ChestDetailItem& item) {
    switch (item.type) {
        case ChestDetailItemType::Metal: return ShopStuffType::Metal;
        case ChestDetailItemType::Gem: return ShopStuffType::Gem;
        case ChestDetailItemType::Tank: return ShopStuffType::Tank;
        default: return ShopStuffType::Ammo;
    }
}

// Dereferences the template without a test, so the item must have one in the set passed in.
ChestItemController& MakeCard(const RewardTemplates& templates, const ChestDetailItem& item, Object& parent) {
    auto& card = Instantiate<ChestItemController>(*templates.For(KindOf(item), item.BulletId), parent);
    card.Describe(KindOf(item), item.BulletId, item.Value, item.IsNew);
    return card;
}

}  // namespace

void ShopChestDisplayer::Show(int chestType, const C_ChestDetail& chestDetail, bool enableBGRndr) {
    // Clears what an earlier reveal left behind at once, including objects still waiting for their
    // delayed removal.
    DestroyAll(0);
    if (enableBGRndr) backgroundSPRndr->SetEnabled(true);
    object().SetActive(true);
    animator->Play("ShopChestDisplayer");
    totalsTitle->SetActive(false);
    showTotal = false;
    ClickCount = 0;

    items = RevealItems(chestDetail);
    // Items without a card are dropped before any tap, so the item count matches what can be
    // shown.
    std::erase_if(items, [this](const ChestDetailItem& item) { return !itemCards.For(KindOf(item), item.BulletId); });
    // A chest type without a model still reveals its items; _chest stays empty, and the later uses
    // test for that.
    if (const auto model = Chests.find(chestType); model != Chests.end()) {
        _chest = Instantiate<ChestController>(model->second, *ChestLocation);
    }
    acceptsTaps_ = true;
}

void ShopChestDisplayer::FrameStep() {
    if (!acceptsTaps_) return;
    if (Input::PointerWentDown()) Click();
    if (showTotal) StepTotals();
}

void ShopChestDisplayer::Click() {
    if (ClickCount == 0 && _chest) _chest->Open();
    ShowChestItem();
}

void ShopChestDisplayer::ShowChestItem() {
    if (lastChestItem) {
        // A tap that comes too early for the current card is ignored and does not advance the
        // count.
        if (!lastChestItem->CanHide()) return;
        lastChestItem->Hide();
        lastChestItem = nullptr;
    }
    if (ClickCount < ItemCount()) {
        RevealNextItem();
    } else if (ClickCount == ItemCount() && !items.empty()) {
        BeginTotals();
    } else if (acceptsTaps_ && !showTotal) {
        Dismiss();
    }
}

void ShopChestDisplayer::RevealNextItem() {
    lastChestItem = MakeCard(itemCards, items[ClickCount], *ChestLocation);
    lastChestItem->Show();
    // The first card comes with the chest's opening, so the jump starts with the second.
    if (ClickCount > 0 && _chest) _chest->Jump();
    ++ClickCount;
}

void ShopChestDisplayer::BeginTotals() {
    ++ClickCount;
    showTotal = true;
    totalItemIndex = 0;
    totalsTitle->SetActive(true);
    // A short row is drawn larger, as far as the screen has room.
    const float room = static_cast<float>(kItemsInRow) / static_cast<float>(ItemCount());
    // Eight items give 12 / 8 = 1.5, five are held at 1.8, and twenty stay at 1. The caller has
    // ruled out an empty list, so the division has a count above 0.
    TotalChestLocation->Scaled(std::clamp(room, 1.f, kLargestTotals));
    ShowTotalItems(0);
}

void ShopChestDisplayer::StepTotals() {
    sinceLastCell_ += Time::Delta();
    if (sinceLastCell_ <= kSecondsPerCell) return;
    // Once the index reaches the count, showTotal goes off, which is what allows the next tap to
    // dismiss.
    showTotal = ++totalItemIndex < ItemCount();
    if (showTotal) ShowTotalItems(totalItemIndex);
}

Vec2 ShopChestDisplayer::TotalCellPosition(int index, int count) {
    const int row = index / kItemsInRow;
    const int cellsInRow = std::min(count - row * kItemsInRow, kItemsInRow);
    // Centres each row on 0. Three items are at -100, 0 and 100; with fourteen, the second row has
    // two cells, at -50 and 50, with y at 150.
    const int x = kCellWidth * (index % kItemsInRow) - kCellWidth * (cellsInRow - 1) / 2;
    return {static_cast<float>(x), static_cast<float>(kRowHeight * row)};
}

void ShopChestDisplayer::ShowTotalItems(int index) {
    sinceLastCell_ = 0;
    MakeCard(totalCells, items[index], TotalChestLocation->AddChild("cell").At(TotalCellPosition(index, ItemCount())));
}

void ShopChestDisplayer::Dismiss() {
    // Taps are shut off and the old objects marked for removal before LastClick, so a handler that
    // shows another chest keeps its new one.
    acceptsTaps_ = false;
    DestroyAll(kClearDelay);
    animator->Play("ShopChestDisplayerFadeOut");
    LastClick();
}

void ShopChestDisplayer::DestroyAll(float delay) {
    for (Object* shown : ChestLocation->children()) shown->Destroy(delay);
    for (Object* cell : TotalChestLocation->children()) cell->Destroy(delay);
    // The references go at once even if the objects linger for the delay, so no later tap can
    // reach them.
    _chest = nullptr;
    lastChestItem = nullptr;
}
