#pragma once

#include <array>
#include <string>

#include "engine/core/date_time.h"

// One row of the players' board.
struct C_LeaderBoard {
    std::string DisplayName;
    std::string ClanName;
    std::string DisplayId;
    std::array<int, 3> scores{};  // the first is the trophies
    int ClanFlag = -1;
};

// One of the best players of the last season.
struct C_PreviousWinner {
    std::string DisplayName;
    std::string DisplayId;
    std::string ClanName;
    int Trophy = 0;
};

// The end of the season: when it comes, and the gems that each rank then gets.
struct C_ResetGift {
    int gift1st = 0;
    int gift2ns = 0;
    int gift3th = 0;
    int gift4to10 = 0;
    int gift10to100 = 0;
    int giftOther = 0;  // down to rank 1000
    int MinTrophy = 0;
    DateTime ResetTime;
};

// One row of the clans' board.
struct ClanLeaderboardRow {
    int score = 0;
    std::string clanId;
    std::string clanName;
    int memberCount = 0;
    int clanFlag = 0;
    int province = 0;
};
