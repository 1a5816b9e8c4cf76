#pragma once

namespace server {

class Family;

// Pairs the players who are searching, and finds a bot for one who is left alone.
void AddMatchmaking(Family& family);

}  // namespace server
