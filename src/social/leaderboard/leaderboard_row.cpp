/*
 * Fills a leaderboard row from a player's record. Initial also adds the tap handler, so it is
 * meant for one call on a row with a button; Show and SetRank can be repeated to refresh it.
 */
#include "social/leaderboard/leaderboard_row.h"

#include "engine/core/lists.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/common.h"
#include "social/clan/details/member_info.h"
#include "social/leaderboard/leaderboard_records.h"
#include "ui/pictures.h"
#include "ui/text/text.h"

void LeaderboardRow::Initial(const C_LeaderBoard& data, int rank) {
    Show(data);
    SetRank(rank);
    // The id is copied into the handler, which may run long after data is gone.
    btn->onClick.Add(this, [this, displayId = data.DisplayId] {
        constexpr Vec2 kBoxOffset{150, 30};
        DialogBoxMemberInfo::Open(object().Position() - kBoxOffset, displayId, "");
    });
}

void LeaderboardRow::Show(const C_LeaderBoard& data) {
    // Without a positive flag the picture keeps the sprite it had.
    if (data.ClanFlag > 0) imgFlag->sprite = ClanFlagPicture(data.ClanFlag);
    txtName->text = data.DisplayName;
    txtClanName->text = data.ClanName.empty() ? Text(msg::NoClan) : data.ClanName;
    txtTrophy->text = std::to_string(data.scores[0]);
}

void LeaderboardRow::SetRank(int rank) {
    // Rank 2 shows medals[1] and hides the number, rank 4 shows only the number, and rank 0 shows
    // neither.
    for (int i = 0; i < Count(medals); ++i) medals[i]->SetActive(rank == i + 1);
    txtRank->object().SetActive(rank > Count(medals));
    txtRank->text = std::to_string(rank);
}
