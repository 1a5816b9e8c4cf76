#pragma once

namespace server {

class Family;

// The best players and clans, and the end of each season: its medals, its gifts and the reset of high trophy counts.
void AddLeaderboards(Family& family);

}  // namespace server
