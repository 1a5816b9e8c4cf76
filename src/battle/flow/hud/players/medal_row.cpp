/*
 * Picks out the medals that a player has earned and spreads them evenly around the anchor. Display
 * only switches medals on, and counts on the others having been hidden when the row was built.
 */
#include "battle/flow/hud/players/medal_row.h"

#include "battle/flow/battle_records.h"
#include "engine/core/lists.h"
#include "engine/scene/object.h"
#include "social/profile/medal.h"

void MedalRow::Display(const C_PlayerState& profile, float spacing) const {
    std::vector<Object*> earned;
    const std::array counts{profile.GoldMedal, profile.SilverMedal, profile.BronzeMedal};
    for (int i = 0; i < Count(counts); ++i) {
        leaderboardMedals[i]->Init(counts[i], true);
        if (counts[i] > 0) earned.push_back(&leaderboardMedals[i]->object());
    }
    for (const auto& medal : achivementMedals) {
        for (const std::string& id : profile.achivementMedals) {
            if (!Holds(medal->subAchivementsId, id)) continue;
            medal->Init2(id);
            // Several ids may belong to one medal. Init2 runs for each, but the medal takes a
            // single place.
            if (!Holds(earned, &medal->object())) earned.push_back(&medal->object());
        }
    }

    // Three medals 60 apart stand at -60, 0 and 60, and two at -30 and 30. With none, the loop
    // below does nothing.
    float x = -static_cast<float>(Count(earned) - 1) * spacing / 2;
    for (Object* medal : earned) {
        medal->At(x, 0).SetActive(true);
        x += spacing;
    }
}
