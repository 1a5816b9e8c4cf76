/*
 * Builds the medals of a profile sheet, both those for leaderboard ranks and those for
 * achievements. AddMedal makes the picture and count label and greys them; AddAchievementMedals
 * then adds the tier ids and sprites that Init2 searches.
 */
#include "social/profile/medal_layout.h"

#include <array>

#include "engine/core/lists.h"
#include "social/profile/medal.h"
#include "ui/kit/kit.h"
#include "ui/pictures.h"

namespace {

struct MedalFamily {
    const char* type;
    // Lowest tier first, because Init2 takes a later place for a higher tier.
    std::array<const char*, 3> tiers;
};

// The ids are those of assets/tables/achievements.json.
constexpr MedalFamily kFamilies[] = {
    {"Wins", {"W_10", "W_100", "W_500"}},
    {"Stars", {"S_30", "S_300", "S_1500"}},
    {"DestroyedTanks", {"DT_5", "DT_75", "DT_400"}},
    {"Arena", {"A_2", "A_4", "A_7"}},
    {"TankLevel", {"TL_3", "TL_8", "TL_15"}},
    {"BuyedAmmo", {"BA_20", "BA_40", "BA_68"}},
    {"BuyedTank", {"BT_4", "BT_6", "BT_9"}},
    {"MetalCollected", {"MC_1000", "MC_25000", "MC_250000"}},
    {"Building", {"B_3", "B_5", "B_Full"}},
    {"BuyedAvatar", {"AV_1", "AV_5", "AV_15"}},
    {"Used", {"U_50", "U_500", "U_5000"}},
    {"Install", {"IP_1", "IP_2", "IP_3"}},
};

ProfileMedalController& AddMedal(Object& parent, std::string name, const Sprite& picture, kit::Place place) {
    Object& root = kit::Box(parent, std::move(name), place);
    auto& medal = root.Add<ProfileMedalController>();
    medal.imgMedal = kit::Picture(root, picture, {0, 0, place.width, place.height});
    // The text grows with the medal but not below 15: a height of 82 gives about 21, and heights
    // under about 58 give 15.
    const float textSize = std::max(place.height * 0.26f, 15.f);
    medal.txtCount = kit::Title(root, {0, 0, place.width, textSize * 1.5f, Anchor::Bottom}, {}, textSize);
    // Disable touches both the picture and the label, so it can run only once they are set.
    medal.Disable();
    return medal;
}

}  // namespace

ProfileMedalController& AddLeaderboardMedal(Object& parent, int rank, kit::Place place) {
    return AddMedal(parent, "medal_lb" + std::to_string(rank), LeaderboardMedalPicture(rank), place);
}

std::vector<Ref<ProfileMedalController>> AddAchievementMedals(Object& parent, kit::Place place) {
    std::vector<Ref<ProfileMedalController>> medals;
    for (const auto& [type, tiers] : kFamilies) {
        // Until a tier is earned, the grey medal shows the picture of the lowest one.
        auto& medal = AddMedal(parent, std::string("medal") + type, MedalPicture(type, 1), place);
        medal.achivementType = type;
        medal.subAchivementsId.assign(tiers.begin(), tiers.end());
        // Pictures count tiers from 1 but the lists from 0: sprites[0] is tier 1 and belongs to
        // subAchivementsId[0]. The two lists must stay equally long.
        for (int tier = 1; tier <= Count(tiers); ++tier) medal.sprites.push_back(MedalPicture(type, tier));
        medals.emplace_back(medal);
    }
    return medals;
}
