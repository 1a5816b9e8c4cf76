/*
 * Creates every medal in one box at the same spot and hides them all, so that MedalRow::Display
 * can later place and show the earned ones.
 */
#include "battle/flow/hud/players/medal_row_layout.h"

#include "engine/core/lists.h"
#include "social/profile/medal.h"
#include "social/profile/medal_layout.h"

MedalRow AddMedalRow(Object& parent, kit::Place place) {
    Object& root = kit::Box(parent, "medals", place);
    const kit::Place size{0, 0, place.width, place.height};
    MedalRow row;
    for (int i = 0; i < Count(row.leaderboardMedals); ++i)
        row.leaderboardMedals[i] = AddLeaderboardMedal(root, i + 1, size);
    row.achivementMedals = AddAchievementMedals(root, size);
    // This must come after both kinds have been added, since it hides whatever the box holds by
    // then.
    for (Object* medal : root.children()) medal->SetActive(false);
    return row;
}
