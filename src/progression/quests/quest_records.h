#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/core/date_time.h"

// One daily quest.
struct C_Quest {
    static constexpr int kClaimed = -1;

    std::string name;  // its type, such as "WinsInDay"
    int value = 0;     // the target
    int gem = 0;
    int metal = 0;
    int xp = 0;
    int MyValue = 0;  // the progress, or kClaimed
    int turn = 0;     // the turn limit of a "WinsInTurn" quest
    int Coin = 0;     // toward the coin chest
};

// The chest that the quests' coins fill.
struct C_CoinChest {
    int Coin = 0;
    int CoinRequire = 0;
    ::ChestType ChestType = ::ChestType::NONE;
};

enum class DailyGiftType { AmmoType1, AmmoType2, AmmoType3, Gem, Metal, Coin };

// One daily gift. Which ammo an ammo gift holds is known only once it is opened.
struct C_DailyGift {
    DailyGiftType giftType = DailyGiftType::AmmoType1;
    int value = 0;
    int AmmoId = 0;
};

// The day's three gifts, which open one after another.
struct C_AllDailyGifts {
    std::array<std::optional<C_DailyGift>, 3> allGifts;
    int dailyGiftContentStep = 0;  // 1 to 3; higher when all are claimed
    DateTime completeDateTime;     // when the current step can be claimed
};

// The daily half of the quests answer.
struct C_GetQuestCompleteData {
    std::vector<C_Quest> quests;
    DateTime endTime;
    C_CoinChest coinChestData;
    C_AllDailyGifts dailyGifts;
};

// An achievement tier that the player has reached.
struct C_AchivementRewardClaimed {
    std::string AchivementId;
    bool Claimed = false;
};

// The player's progress on one achievement.
struct C_AchivementValue {
    std::string AchivementType;
    std::int64_t Value = 0;
};

// The achievements' half of the quests answer.
struct C_GetAchivementsData {
    std::vector<C_AchivementRewardClaimed> claimedList;
    std::vector<C_AchivementValue> achivementsValueList;
};
