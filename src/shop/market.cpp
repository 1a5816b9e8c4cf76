/*
 * Opens the game's store pages through the device's links.
 */
#include "shop/market.h"

#include "platform/services.h"

void StoreManager::ShowMarket_RankPage() {
    platform::Device().links.OpenReviewPage();
}

bool StoreManager::ShowMarket_AppPage() {
    return platform::Device().links.OpenAppPage();
}
