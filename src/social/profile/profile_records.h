#pragma once

#include <string>
#include <vector>

#include "core/util/xml_fields.h"

// One avatar of the catalogue.
struct C_Avatar {
    int Id = 0;  // from 1
    int GemRequire = 0;
    int MetalRequire = 0;
    bool NonBuyable = false;  // shown only to those who own it
    bool IsFemale = false;

    XML_FIELDS(C_Avatar, Id, GemRequire, MetalRequire, NonBuyable, IsFemale)
};

// The player's own profile, with the avatars to choose from.
struct C_Profile {
    std::string Id;
    std::string DisplayName;
    std::string DisplayId;  // also the invite code
    std::string ClanName;
    int ClanFlag = -1;
    int SelectedAvatar = 1;
    int WinnerSerise = 0;  // the current win streak
    int WinnerSeriseMax = 0;
    int WinsCount = 0;
    int Trophy = 0;
    int MaxTrophy = 0;
    int ExpLevel = 1;
    int Arena = 1;
    std::vector<int> playerAvatars;
    std::vector<C_Avatar> allAvatars;
    int Win3Star = 0;
    int GoldMedal = 0;
    int SilverMedal = 0;
    int BronzeMedal = 0;
    std::vector<std::string> achivementMedals;  // the achievement tiers whose medal is earned
};

// Another player's profile.
struct C_BotProfile {
    int Avatar = 0;
    std::string Name;
    std::string PlayerId;
    std::string DisplayId;
    std::string ClanName;
    int ClanFlag = 0;
    int Trophy = 0;
    int MaxTrophy = 0;
    int Arena = 0;
    int Wins = 0;
    int WinnerSerise = 0;
    int WinnerSeriseMax = 0;
    int XP = 0;
    int GoldMedal = 0;
    int SilverMedal = 0;
    int BronzeMedal = 0;
    int Win3Star = 0;
    std::vector<std::string> achivementMedals;
};
