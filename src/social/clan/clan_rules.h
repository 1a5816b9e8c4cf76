#pragma once

#include <string>
#include <string_view>

#include "social/clan/clan_records.h"

inline constexpr int kMaxClanMembers = 20;
inline constexpr int kClanTrophyStep = 500;
inline constexpr int kMaxClanTrophyMinimum = 5000;

// What a viewer may do to a clan mate.
struct MemberRights {
    bool promote = false;
    bool demote = false;
    bool kick = false;

    bool operator==(const MemberRights&) const = default;
};
MemberRights RightsOver(ClanPost member, ClanPost viewer);

ClanPost SteppedPost(ClanPost post, int steps);
int SteppedTrophyMinimum(int minimum, int steps);
int LocationOf(const ClanData& clan);
bool IsLongEnoughForClanName(std::string_view name);

// The fonts have no emoji: each shows as "^^".
std::string RemoveEmojies(std::string_view txt);
