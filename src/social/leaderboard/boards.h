#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"
#include "social/leaderboard/leaderboard_records.h"

class Button;
class Label;
class LeaderboardRow;
class ScrollView;
class TabButton;

// One of the two boards of "DialogLeaderboard", with the way to the other.
class BoardPanel : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<Object> loadingObject;
    Ref<TabButton> tab;
    Ref<BoardPanel> otherBoard;
    Template rowTemplate;

protected:
    // Ends the wait, and lets the other tab be chosen. False for any answer but the first.
    bool TakeAnswer();

    bool loaded = false;
};

// The best players, with the player's own row always in view, the last season's winners and this season's gifts.
class LeaderBoardPanelController final : public BoardPanel {
public:
    struct Winner {
        Ref<Label> name, trophies;
    };

    Ref<LeaderboardRow> myleaderboardRow;  // lies over the list
    Ref<Button> btnResetGifts;
    Ref<Label> txtResetTime, txtResetTrophyThreshold;
    std::array<Winner, 3> winners;
    std::array<Ref<Label>, 6> txtGems;  // from the first rank down

private:
    void Launch() override;
    void Enabled() override;
    void FrameStep() override;

    void getLeaderBoardComplete(int serverRank, const std::vector<C_LeaderBoard>& leaders, const C_ResetGift& gifts,
                                const std::vector<C_PreviousWinner>& previousWinners);
    void BuildRows(const std::vector<C_LeaderBoard>& leaders);
    void ShowSeason(const std::vector<C_PreviousWinner>& previousWinners);
    void FollowScroll();
    void ExplainGifts();

    std::vector<Ref<Object>> rows;
    C_ResetGift resetGifts;
    int myRank = 0;
};

// The best clans.
class ClanLeaderboard final : public BoardPanel {
private:
    void Launch() override;

    void getClanLeaderBoardComplete(const std::vector<ClanLeaderboardRow>& leaders, int rank);
};
