/*
 * Declares the shop's requests and the callbacks that bring their replies. Each request has its
 * own callback, and the bool it returns is not the server's answer.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/protocol/message_family.h"

enum class Market;
struct C_ArenaBundle;
struct C_OccasionPack;
struct C_ShopDetail;
struct OccasionPackResult;

// What the shop has on offer: its page, its bundles and the occasion packs.
class ShopMessages : public virtual MessageFamily {
public:
    bool GetShop();
    bool GetBundles();
    bool OrderOccasionPack(int PackId, std::string_view purchase_token, std::string_view developerPayload,
                           Market market);

    Callback<const C_ShopDetail&> getShopComplete;
    Callback<const std::vector<C_ArenaBundle>& /*arenaBundles*/, const std::vector<C_ArenaBundle>& /*specialBundles*/,
             const std::optional<std::vector<C_OccasionPack>>&>
        getBundlesComplete;
    Callback<const OccasionPackResult&> orderOccasionPackComplete;

protected:
    // For the derived class to call; it ties the three callbacks above to their events.
    void RegisterShopEvents();
};
