#pragma once

namespace server {

class Family;

// Gifts in the inbox, the gift for following the game, and letters to its makers.
void AddInbox(Family& family);

}  // namespace server
