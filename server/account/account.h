#pragma once

namespace server {

class Family;

// Signing up and in, the player record, the version and the pings.
void AddAccount(Family& family);

}  // namespace server
