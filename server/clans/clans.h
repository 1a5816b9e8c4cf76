#pragma once

namespace server {

class Family;

// Founding, finding and running clans, their chat and their friendly battles.
void AddClans(Family& family);

}  // namespace server
