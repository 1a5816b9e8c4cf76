/*
 * Copies another player's record into the labels, the clan flag and the medals of a profile
 * dialog. The portrait and the conversion of experience into a level are left to the caller.
 */
#include "social/profile/profile_sheet.h"

#include "engine/core/lists.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "social/profile/medal.h"
#include "social/profile/profile_records.h"
#include "ui/pictures.h"

void ProfileSheet::Fill(const C_BotProfile& profile, int xpLevel) {
    // Zero or less means no flag, and the image then keeps the sprite it has.
    if (profile.ClanFlag > 0) imgFlag->sprite = ClanFlagPicture(profile.ClanFlag);
    txtName->text = profile.Name;
    txtClanName->text = profile.ClanName;
    txtDisplayId->text = profile.DisplayId;
    txtExpLevel->text = std::to_string(xpLevel);
    txtTrophy->text = std::to_string(profile.Trophy);
    txtMaxTrophy->text = std::to_string(profile.MaxTrophy);
    txtWins->text = std::to_string(profile.Wins);
    txtWin3Star->text = std::to_string(profile.Win3Star);
    txtWinSeries->text = std::to_string(profile.WinnerSerise);
    txtWinSeriesMax->text = std::to_string(profile.WinnerSeriseMax);

    // The order must match leaderboardMedals: place 0 is gold, 2 is bronze.
    const std::array counts{profile.GoldMedal, profile.SilverMedal, profile.BronzeMedal};
    for (int place = 0; place < Count(counts); ++place) leaderboardMedals[place]->Init(counts[place], true);
    for (const std::string& id : profile.achivementMedals) {
        // One medal may stand for several achievement ids. An id that no medal holds is skipped.
        const auto shows = [&](const auto& medal) { return Holds(medal->subAchivementsId, id); };
        if (const auto* medal = FindIf(achivementMedals, shows)) (*medal)->Init2(id);
    }
}
