#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/core/date_time.h"
#include "net/player_terms.h"
#include "shop/chests/chest_records.h"

using terms::kStarsPerPassStep;
using terms::ReachedPassStep;

constexpr int StarsTowardNextPassStep(int stars) {
    return stars % kStarsPerPassStep;
}

// The reward of one step on one track.
struct PassReward {
    int id = 0;  // the step
    ShopStuffType type = ShopStuffType::Metal;
    int value = 0;  // metal, gems, cards or the avatar's number
    ChestType chestType = ChestType::NONE;
    AmmoType ammoType = AmmoType::None;
    DateTime unlockTime;
    bool claimed = false;
};

// What a claimed step turned out to grant.
struct Reward {
    ShopStuffType type = ShopStuffType::Metal;
    std::optional<C_ChestDetail> chestDetail;  // its ChestId is the kind of chest
    AmmoType ammoType = AmmoType::None;
    int value = 0;
    int id = 0;  // the ammo, avatar or tank
};

// A season's pictures and texts.
struct BattlePassMetaData {
    bool enableLight = false;
    std::string backURL;
    std::string foreENURL;
    std::string foreFAURL;
    std::string posterURL;
    std::string tileImageURL;
    std::string packDescFA;
    std::string packDescEN;
    std::string packDescKO;
    std::string packDetailsFA;
    std::string packDetailsEN;
    std::string packDetailsKO;
    std::string titleFA;
    std::string titleEN;
    std::string titleKO;

    // True when a picture that the pass screen needs is missing.
    bool IsEmpty() const;
    const std::string& GetPoster() const { return posterURL; }
    // In the interface language; in English where that one has no title.
    const std::string& GetTitle() const;
};

// One season of the battle pass: a free and a premium track of rewards.
struct BattlePass {
    int id = 0;  // negative for no season
    DateTime startTime;
    std::vector<PassReward> FreeRewareds;
    std::vector<PassReward> PremiumRewards;
    bool PremiumActivated = false;
    std::optional<BattlePassMetaData> metaData;

    // How many rewards could be claimed right now.
    int GetUnclaimedCount(int stars) const;
};

// The current season and the one before, whose rewards can still be claimed. Times are on the device's clock.
struct PlayerPass {
    int currentPassStars = 0;
    BattlePass currentPass;
    int prevPassStars = 0;
    BattlePass prevPass;
    DateTime nextSeasonDateTime;
};

// The server's answer to the claim of a step. Gems and metal are the new totals.
struct PassClaimResult {
    int passId = 0;
    int passStep = 0;
    bool isPremium = false;
    std::string state;  // "ok" or "already" when the reward is the player's
    std::optional<Reward> reward;
    int gem = 0;
    int metal = 0;
};

// The server's answer to the purchase of a step.
struct PassStepResult {
    std::string state;  // "ok" or "already" when the step is reached
    int passId = 0;
    int passStepId = 0;
    int passStars = -1;  // the season's new count; -1 when the server did not say
    int playerGem = 0;
};
