#pragma once

#include "server/clans/feed.h"

namespace server {

class Family;

// Joining and leaving a clan, removals and ranks.
void AddMembership(Family& family);

enum class JoinResult { Joined, Requested, Refused, AlreadyMember };
JoinResult ApplyTo(World& world, const Player& player, const Clan& clan);
bool HasAskedToJoin(World& world, const Player& player, int clan);

// Fails, and leaves the request open, when the clan has no room for the newcomer.
bool AnswerJoinRequest(World& world, const FeedEntry& request, const Player& officer, bool accepted);

// Also ends the player's requests to other clans.
void Enrol(World& world, const Player& player, int clan, Rank rank);

}  // namespace server
