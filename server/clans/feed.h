#pragma once

#include <string>
#include <vector>

#include "net/json.h"
#include "server/clans/roster.h"
#include "server/core/time.h"

namespace server {

// One line of a clan's feed. Join requests and challenges stay in it only while they are open.
struct FeedEntry {
    enum class Kind {
        Joined = 0,
        Chat = 2,
        JoinRequest,
        Accepted,
        Rejected,
        Left,
        Removed,
        RankChanged,
        Challenge,
        Withdrawn,
    };

    int clan = 0;
    Kind kind = Kind::Chat;
    std::string sender;
    std::string text = {};
    std::string target = {};  // the player that an event is about
    Rank oldRank = Rank::Member;
    Rank newRank = Rank::Member;
    int number = 0;
    Time date = {};

    // The prefix keeps it apart from any display id: "RequestProcess" names either.
    std::string Id() const { return "m" + std::to_string(number); }
};

// Numbers, dates and stores the entry, and pushes it to every member.
FeedEntry Publish(World& world, FeedEntry entry);
// Takes an open request out of the feed, on the members' screens too.
void Withdraw(World& world, FeedEntry request);

// Each oldest first.
std::vector<FeedEntry> FeedOf(World& world, int clan);
std::vector<FeedEntry> OpenRequests(World& world, FeedEntry::Kind kind);
std::vector<FeedEntry> OpenRequests(World& world, FeedEntry::Kind kind, const Player& sender);

// A player id is a login credential, so readers get their own and know everybody else by the display id.
const std::string& IdFor(const std::string& readerId, const Player& player);
Json EntryJson(World& world, const FeedEntry& entry, const std::string& readerId);

}  // namespace server
