/*
 * Queues the parts of a granted bundle and shows them one after another. Each item's LastClick
 * calls ShowItems for the next, and an empty queue leads to HandOver, so the items themselves
 * drive the sequence once the first has appeared.
 */
#include "shop/reveals/bundle_displayer.h"

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "msg/chests.h"
#include "shop/orders/prices.h"
#include "shop/reveals/bundle_item.h"
#include "shop/reveals/chest_displayer.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

constexpr float kFirstItemDelay = 1;
constexpr std::string_view kArenaPrefix = "Arena";

}  // namespace

void ShopBundleDisplayer::Show(const C_BundleDetails& details) {
    bundleDetail = details;
    ShowArenaName();
    ItemLocataion->DestroyChildren();
    lastItem = nullptr;
    object().SetActive(true);

    showQueue.clear();
    if (details.Metal > 0) showQueue.push_back({MetalPref, details.Metal});
    if (details.Gem > 0) showQueue.push_back({gemPref, details.Gem});
    if (details.TankId > 0) showQueue.push_back({TankPref, 0, details.tankLevel, details.TankId});
    // Chest numbers start at 1, and 0 means no chest. A number beyond the prefabs skips the closed
    // chest here, but HandOver still opens its contents.
    if (const int chest = ShopChestNumber(); chest > 0 && chest <= std::ssize(chestPrefabs)) {
        showQueue.push_back({chestPrefabs[chest - 1]});
    }
    // A second call within the first delay would otherwise leave two calls pending and put two
    // items up together.
    CancelInvoke("ShowItems");
    Invoke("ShowItems", kFirstItemDelay, &ShopBundleDisplayer::ShowItems);
}

void ShopBundleDisplayer::ShowArenaName() {
    if (!Contains(bundleDetail.BundleId, kArenaPrefix)) return;
    // "Arena12" yields 12, and the name is looked up with 11 since those start at 0. An id without
    // a number keeps the titles as they were.
    const auto arena = ParseInt(bundleDetail.BundleId.substr(kArenaPrefix.size()));
    if (!arena) return;
    txtBundleName->text = Text(msg::ArenaBundleName) + "\n" + MessaageManager::GetArenaName(*arena - 1);
    txtTitle->text = Text(msg::ArenaBundleTitle);
}

int ShopBundleDisplayer::ShopChestNumber() const {
    return bundleDetail.chestDetail ? bundleDetail.chestDetail->ChestId : 0;
}

void ShopBundleDisplayer::FrameStep() {
    if (lastItem && Input::PointerWentDown()) lastItem->Click();
}

void ShopBundleDisplayer::ShowItems() {
    if (showQueue.empty()) return HandOver();
    const Entry entry = showQueue.front();
    showQueue.pop_front();
    lastItem = Instantiate<BundleItem>(entry.layout, *ItemLocataion);
    lastItem->Init(entry.value, entry.tankLevel, entry.tankId);
    lastItem->LastClick.Bind(this, &ShopBundleDisplayer::ShowItems);
}

void ShopBundleDisplayer::HandOver() {
    object().SetActive(false);
    if (ShopChestNumber() > 0) {
        chestDisplayer->Show(ShopChestNumber() + kShopChestOffset, *bundleDetail.chestDetail, false);
    } else {
        // Whoever waits for the chest overlay to finish is told here as well, although it never
        // opened.
        chestDisplayer->LastClick();
    }
}
