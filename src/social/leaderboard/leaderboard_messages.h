#pragma once

#include <vector>

#include "core/protocol/message_family.h"

struct C_LeaderBoard;
struct C_PreviousWinner;
struct C_ResetGift;
struct ClanLeaderboardRow;

// The boards of the best players and the best clans.
class LeaderboardMessages : public virtual MessageFamily {
public:
    bool GetLeaderBoard();
    bool GetClanLeaderboard();

    Callback<int /*myRank*/, const std::vector<C_LeaderBoard>&, const C_ResetGift&,
             const std::vector<C_PreviousWinner>&>
        getLeaderBoardComplete;
    Callback<const std::vector<ClanLeaderboardRow>&, int /*rank*/> getClanLeaderBoardComplete;

protected:
    void RegisterLeaderboardEvents();
};
