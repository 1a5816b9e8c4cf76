#pragma once

namespace server {

class Family;

// Invite codes, the gifts for an invited friend's progress, and the tank that their keys unlock.
void AddReferral(Family& family);

}  // namespace server
