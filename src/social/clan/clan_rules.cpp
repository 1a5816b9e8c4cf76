/*
 * Holds the rank, trophy, location and text rules of clans as plain functions without state.
 */
#include "social/clan/clan_rules.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace {

constexpr int kLocationOfUnreadableProvince = 8;

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool StartsFourByteCharacter(char byte) {
    return static_cast<unsigned char>(byte) >= 0xF0;
}

}  // namespace

MemberRights RightsOver(ClanPost member, ClanPost viewer) {
    // Equals and superiors are out of reach. A co-leader may demote or kick an elder but not
    // promote one, since the next rank equals the co-leader's own; a leader may promote even to
    // leader.
    if (member >= viewer) return {};
    return {.promote = SteppedPost(member, 1) < viewer || viewer == ClanPost::Leader,
            .demote = member > ClanPost::Member,
            .kick = true};
}

// Nothing is clamped, so the caller must keep the result between Member and Leader.
ClanPost SteppedPost(ClanPost post, int steps) {
    return static_cast<ClanPost>(static_cast<int>(post) + steps);
}

int SteppedTrophyMinimum(int minimum, int steps) {
    return std::clamp(minimum + steps * kClanTrophyStep, 0, kMaxClanTrophyMinimum);
}

int LocationOf(const ClanData& clan) {
    return ParseInt(clan.Province).value_or(kLocationOfUnreadableProvince);
}

bool IsLongEnoughForClanName(std::string_view name) {
    return std::ranges::count_if(Trim(name), StartsCharacter) > 1;
}

std::string RemoveEmojies(std::string_view txt) {
    std::string plain;
    for (std::size_t at = 0; at < txt.size();) {
        // A lead byte of 0xF0 or more starts a four-byte UTF-8 character, which is skipped whole.
        const bool emoji = StartsFourByteCharacter(txt[at]);
        plain += emoji ? "^^" : txt.substr(at, 1);
        at += emoji ? 4 : 1;
    }
    return ReplaceAll(plain, "\uFFFD", "^");
}
