/*
 * Fills the two leaderboards, players and clans, each from one answer of the server. A board
 * repeats its request until the answer arrives; TakeAnswer() then ends the repeating, turns later
 * answers away and opens the way to the other board. The players' board builds its rows once and
 * afterwards only moves and switches them in FollowScroll(). The clans' board borrows the rows and
 * the list filling of the clan search.
 */
#include "social/leaderboard/boards.h"

#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "core/util/time_text.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "msg/profiles.h"
#include "social/clan/page/clan_search.h"
#include "social/leaderboard/leaderboard_row.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/tab_button.h"

namespace {

// Both boards start their requests under this name, which is how TakeAnswer() can cancel either.
constexpr const char* kRequest = "RequestBoard";
constexpr float kRowPitch = 75;
constexpr float kKeptAbove = 150;  // rows further out of view are switched off
constexpr int kListedRanks = 100;

C_LeaderBoard OwnRow() {
    const PlayerClan& clan = SharedInfo::playerClan;
    return {.DisplayName = SharedInfo::playerInfo.Name,
            .ClanName = clan.name,
            .scores = {SharedInfo::menuData.Trophy},
            .ClanFlag = clan.name.empty() ? 0 : clan.flag};
}

// A place in the list wins over the server's number: the third entry gives 2 + 1 = 3. A player who
// isn't listed must not get a rank that a listed one holds, so 250 stays 250 but 40 becomes 101.
int OwnRank(const std::vector<C_LeaderBoard>& leaders, int serverRank) {
    const C_LeaderBoard* listed = FindBy(leaders, &C_LeaderBoard::DisplayId, SharedInfo::playerInfo.DisplayId);
    if (listed) return static_cast<int>(listed - leaders.data()) + 1;
    return serverRank >= kListedRanks ? serverRank : kListedRanks + 1;
}

ClanData ClanOf(const ClanLeaderboardRow& row) {
    return {.Id = row.clanId,
            .Name = row.clanName,
            .Flag = row.clanFlag,
            .Province = std::to_string(row.province),
            .MemberCount = row.memberCount,
            .Score = row.score};
}

}  // namespace

bool BoardPanel::TakeAnswer() {
    CancelInvoke(kRequest);
    // Several requests may be under way before the first answer comes. Letting only one through
    // keeps the rows and the tab's handler below from being added twice.
    if (std::exchange(loaded, true)) return false;
    loadingObject->SetActive(false);
    // The handler sits on the other board's tab, so that tab does nothing until this board has
    // loaded.
    otherBoard->tab->button->onClick.Add(this, [this] {
        tab->value = false;
        otherBoard->tab->value = true;
        otherBoard->object().SetActive(true);
        object().SetActive(false);
    });
    return true;
}

void LeaderBoardPanelController::Launch() {
    btnResetGifts->onClick.Add(this, &LeaderBoardPanelController::ExplainGifts);
    client().getLeaderBoardComplete.Bind(this, &LeaderBoardPanelController::getLeaderBoardComplete);
    myleaderboardRow->Show(OwnRow());
    scrollRect->onScrolled.Add(this, &LeaderBoardPanelController::FollowScroll);
}

void LeaderBoardPanelController::Enabled() {
    // Does nothing on a later showing, once the answer is in.
    if (!loaded) InvokeRepeating(kRequest, 0.1f, 1.5f, [] { client().GetLeaderBoard(); });
}

void LeaderBoardPanelController::FrameStep() {
    // There is no reset time before the answer. Once it has passed, the display stays at zero.
    if (loaded) txtResetTime->text = TovLibrary::TimeSpanToText(std::max(resetGifts.ResetTime - Time::Wall(), {}));
}

void LeaderBoardPanelController::getLeaderBoardComplete(int serverRank, const std::vector<C_LeaderBoard>& leaders,
                                                        const C_ResetGift& gifts,
                                                        const std::vector<C_PreviousWinner>& previousWinners) {
    if (!TakeAnswer()) return;
    // The order matters: BuildRows() needs `myRank` for the height of the content, and
    // ShowSeason() needs `resetGifts`.
    myRank = OwnRank(leaders, serverRank);
    myleaderboardRow->SetRank(myRank);
    resetGifts = gifts;
    BuildRows(leaders);
    ShowSeason(previousWinners);
}

void LeaderBoardPanelController::BuildRows(const std::vector<C_LeaderBoard>& leaders) {
    for (const C_LeaderBoard& leader : leaders) {
        auto& row = Instantiate<LeaderboardRow>(rowTemplate, *scrollRect->content);
        // The position is worked out before the row is added, so the first stands at 0 and the
        // second at -75. In the next line the row is already counted, which makes the count its
        // rank.
        rows.emplace_back(row.object().At(0, -kRowPitch * Count(rows)));
        row.Initial(leader, Count(rows));
    }
    // An unlisted player's own row stays at the foot of the view, so it needs a place below the last.
    const int places = Count(rows) + (myRank > Count(rows) ? 1 : 0);
    scrollRect->content->sizeDelta.y = kRowPitch * places;
    scrollRect->SetVerticalPosition(1);
    // Sets the visible rows and the player's own row for the opening view, without waiting for a
    // scroll.
    FollowScroll();
}

void LeaderBoardPanelController::ShowSeason(const std::vector<C_PreviousWinner>& previousWinners) {
    // The least trophy count that is affected, turned into an "above": a minimum of 1000 is shown
    // as 999.
    txtResetTrophyThreshold->text = Text(msg::TrophiesResetAbove, resetGifts.MinTrophy - 1);
    for (int i = 0; i < std::min(Count(winners), Count(previousWinners)); ++i) {
        winners[i].name->text = previousWinners[i].DisplayName;
        winners[i].trophies->text = std::to_string(previousWinners[i].Trophy);
    }
    // The order has to match `txtGems`, label for label.
    const std::array gems{resetGifts.gift1st,   resetGifts.gift2ns,     resetGifts.gift3th,
                          resetGifts.gift4to10, resetGifts.gift10to100, resetGifts.giftOther};
    for (int i = 0; i < Count(gems); ++i) txtGems[i]->text = std::to_string(gems[i]);
}

void LeaderBoardPanelController::FollowScroll() {
    const float scrolled = scrollRect->content->anchoredPosition.y;
    const float viewHeight = scrollRect->object().Size().y;
    for (const Ref<Object>& row : rows) {
        // Measured from the top of the view, downwards negative. Scrolled by 300, the fifth row at
        // -300 is at 0, just at the upper edge, while the first is at 300 and switched off.
        const float top = row->anchoredPosition.y + scrolled;
        row->SetActive(top + row->Size().y < kKeptAbove && top > -viewHeight);
    }
    // A listed player's own row covers its twin in the list and stops at the edge of the view when
    // the twin scrolls out. An unlisted rank has no such element, and the row stays where it is.
    // The view must be at least one row high, or the limits of the clamp would cross.
    if (const Ref<Object>* own = ElementAt(rows, myRank - 1)) {
        const float top = (*own)->anchoredPosition.y + scrolled;
        myleaderboardRow->object().At(0, std::clamp(top, LeaderboardRow::kHeight - viewHeight, 0.f));
    }
}

void LeaderBoardPanelController::ExplainGifts() {
    // The rule quotes a number that only the answer brings.
    if (!loaded) return;
    ShowDialog("DialogBox", {.Text = Text(msg::SeasonGiftsRule, resetGifts.MinTrophy - 1),
                             .defaultPosition = btnResetGifts->object().Position()});
}

void ClanLeaderboard::Launch() {
    client().getClanLeaderBoardComplete.Bind(this, &ClanLeaderboard::getClanLeaderBoardComplete);
    InvokeRepeating(kRequest, 0, 1, [] { client().GetClanLeaderboard(); });
}

void ClanLeaderboard::getClanLeaderBoardComplete(const std::vector<ClanLeaderboardRow>& leaders, int) {
    if (!TakeAnswer()) return;
    const std::vector<Object*> rows = FillClanList(*scrollRect, rowTemplate, Count(leaders));
    // The template must build a ClanSearchRow, as each row is required to have one.
    for (int i = 0; i < Count(leaders); ++i) rows[i]->Require<ClanSearchRow>().Initial(ClanOf(leaders[i]), true);
}
