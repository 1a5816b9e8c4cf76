#pragma once

#include <optional>
#include <vector>

class Building;
struct C_Arena;
struct C_PlayerInfo;
struct ReferralFriendGift;
struct ReferralFriendsData;

// During the tutorial the game pays the rewards by itself, so the wallet and the chest slots that it shows go by the
// step, whatever the server has. False for a record that is not in the menu's part of the tutorial.
bool ApplyTutorialScript(C_PlayerInfo& record);

// How far the trophies have come between the bounds of the arena, from 0 to 1.
float ArenaProgress(const std::vector<C_Arena>& arenas, int arena, int trophies);

// The friends with a gift to open, and one more when the referral tank can be claimed.
int CountReferralRewards(const ReferralFriendsData& data, const std::vector<ReferralFriendGift>& gifts,
                         int keysForTank);

// From 0 to 1; 0 for a building without storage.
float StorageFill(const Building& building, int amount);
// Until two hours after the storage is full. Nothing for a building that produces nothing.
std::optional<int> SecondsUntilFullReminder(const Building& building);
