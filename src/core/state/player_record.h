#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/core/date_time.h"
#include "shop/chests/chest_records.h"

// One message of the player's inbox.
struct C_Inbox {
    enum class MessageType { ResetTrophyGift, ClientSideMessage, ServerSideMessage, UpdateDialog, ClanMessage };

    std::string SenderName;
    std::string SenderId;
    MessageType Type = MessageType::ResetTrophyGift;
    std::string Unit;  // of a gift
    int Value = 0;
    DateTime EventDate;
    std::string Message;
};

// The signed-in player as the server describes them, at login and whenever the main menu opens.
struct C_PlayerInfo {
    DateTime boostMetalCollectorEndTime;
    DateTime boostBattleRewardEndTime;
    int MetalPerGem = 0;  // 0 when the server did not say
    std::string DisplayId;
    int SelectedChestType = 0;    // 1: the special chest
    int MetalCollectorLevel = 0;  // the two building levels are not sent: the menu works them out
    int IronMillLevel = 0;
    double Metal = 0;
    int Gem = 0;
    int TankModel = 0;
    int TankLevel = 0;
    std::string TankSkin;
    int Exp = 0;
    int Avatar = 0;
    std::string DisplayName;
    std::string Gmail;
    int Trophy = 0;
    int Arena = 0;
    int Level = 0;
    int CollectedMetal1 = 0;  // waiting in the metal collector
    int CollectedMetal2 = 0;  // waiting in the iron mill
    int TutorialStep = 0;
    std::vector<C_Inbox> Inbox;
    int WinsCount = 0;
    int coin = 0;
    int coinRequire = 0;
    ChestType coinsChestType = ChestType::NONE;
    std::string ClanName;
    std::string ClanId;
    int ClanFlag = 0;
    std::array<C_ChestSlot, 4> chestSlot;
    bool InstagramGiftRecieved = true;
};
