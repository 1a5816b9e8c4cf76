#pragma once

#include <array>
#include <vector>

#include "ui/dialogs/dialog.h"

class Image;
class ProfileMedalController;
struct C_BotProfile;

// What the player's own profile and anybody else's have in common: a portrait, the figures and the medals.
class ProfileSheet : public Dialog {
public:
    Ref<Image> imgAvatar, imgFlag;
    Ref<Label> txtName, txtClanName, txtDisplayId, txtExpLevel;
    Ref<Label> txtTrophy, txtMaxTrophy, txtWins, txtWin3Star, txtWinSeries, txtWinSeriesMax;
    std::array<Ref<ProfileMedalController>, 3> leaderboardMedals;  // gold first
    std::vector<Ref<ProfileMedalController>> achivementMedals;

protected:
    // All but the portrait.
    void Fill(const C_BotProfile& profile, int xpLevel);
};
