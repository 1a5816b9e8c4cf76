#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/util/xml_fields.h"
#include "engine/core/date_time.h"

// The cards of one ammo kind in a reward.
struct C_ChestAmmo {
    int AmmoId = 0;
    int Count = 0;
    int PowerType = 0;  // 1 common, 2 rare, 3 scarce; 0 when not known
    bool IsNew = false;

    XML_FIELDS(C_ChestAmmo, AmmoId, Count, PowerType, IsNew)
};

// The cards of one tank in a reward.
struct ChestTankCard {
    int TankId = 0;
    int Count = 1;

    XML_FIELDS(ChestTankCard, TankId, Count)
};

// What an opened chest holds, wherever it came from: a slot, the shop, a bundle, the pass or a gift.
struct C_ChestDetail {
    int ChestId = 0;  // a ChestType number; for a shop chest, its number in the shop
    int Metal = 0;
    int Gem = 0;  // only in chests that the game puts together itself
    std::vector<C_ChestAmmo> ChestAmmo;
    std::vector<C_ChestAmmo> ChestNewAmmo;  // the kinds that this chest unlocks
    std::vector<ChestTankCard> ChestTankCards;
};

enum class ChestDetailItemType { Metal, Gem, Bullet, Tank };

// One step of a chest's reveal.
struct ChestDetailItem {
    ChestDetailItemType type = ChestDetailItemType::Metal;
    int BulletId = 0;  // the ammo id, or the tank id
    int Value = 0;
    bool IsNew = false;

    bool operator==(const ChestDetailItem&) const = default;
};

// The steps in which a chest is revealed: metal, gems, ammo cards, tank cards and, best for last, new ammo.
std::vector<ChestDetailItem> RevealItems(const C_ChestDetail& chest);

// What a bundle grants.
struct C_BundleDetails {
    std::string BundleId = "Arena2";
    int Metal = 0;
    int Gem = 0;
    std::optional<C_ChestDetail> chestDetail;
    int TankId = 0;  // 0 for no tank
    int tankLevel = 0;
};

// A shop chest before it is bought: its price and what it may hold.
struct C_ChestPreview {
    int Id = 0;  // 1 to 3
    int GemRequire = 0;
    ChestType chestType = ChestType::NONE;
    int FromMetal = 0;
    int ToMetal = 0;
    int AmmoCount = 0;
    int AbsolutelyGoodAmmo = 0;
    int AbsolutelyBestAmmo = 0;
    int ProbabilityGoodAmmoCount = 0;
    int ProbabilityGoodAmmo = 0;
    int ProbabilityBestAmmoCount = 0;
    int ProbabilityBestAmmo = 0;
    int ResourceCount = 0;
    int ProbabilityRareResource = 0;
    int ProbabilityRareResourceCount = 0;
    int ProbabilityScarceResource = 0;
    int ProbabilityScarceResourceCount = 0;
    int AbsolutelyRareResource = 0;
    int AbsolutelyScarceResource = 0;
    int ProbabilityTankCard = 0;
    int ProbabilityTankCardCount = 0;
    int AbsolutelyTankCard = 0;

    std::string ToString() const;
};

// One of the four slots that battle wins fill with chests.
struct C_ChestSlot {
    static constexpr int kVideoAvailableInMinutes = 5;  // the wait before a video may shorten the unlocking

    ChestType chestType = ChestType::NONE;  // NONE for an empty slot
    DateTime unlockTime;                    // meaningful only while unlocking
    DateTime videoAvailableTime;
    bool unlocking = false;
    int remainingVideoCount = 0;
};

// What the player asks of a chest in a slot.
enum class OrderChestAct { NONE, Start, Open, OpenWithGem, Video };

// The server's answer to an order on a chest slot. A total of -1 means that it did not change.
struct BattleChestResult {
    int result = 0;
    std::optional<C_ChestDetail> chestDetail;
    int chestNum = 0;  // the slot, 1 to 4
    OrderChestAct orderAct = OrderChestAct::NONE;
    int gem = -1;
    int oil = -1;
    int metal = -1;
    DateTime riseTime;
    DateTime videoAvailableTime;
    int videoCount = 0;
};
