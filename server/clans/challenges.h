#pragma once

#include "server/clans/feed.h"

namespace server {

class Family;
struct Request;

// Challenges to a friendly battle. One lasts as long as its sender's game keeps repeating it.
void AddChallenges(Family& family);

// Stores the request's "Deck", less its empty slots. False for one that may not be played.
[[nodiscard]] bool TakeDeck(const Request& request);
// Starts the battle. Fails for the challenger, and while either is in another battle.
bool AcceptChallenge(World& world, const FeedEntry& challenge, const Player& guest);
// Whether the player has accepted that challenge already; the match is then sent again.
bool RepeatAcceptance(World& world, const Player& guest, const std::string& challengeId);
void WithdrawChallenge(World& world, const Player& player);

}  // namespace server
