#pragma once

namespace server {

class Family;

// The quests dialog: daily quests, their coin chest, the daily gifts and the achievements.
void AddQuests(Family& family);

}  // namespace server
