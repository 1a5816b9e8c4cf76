#pragma once

#include "ui/kit/place.h"

class AchivementsPanel;
class DailyGiftButton;
class QuestButton;

inline constexpr float kQuestRowWidth = 720;

// The pieces that the quests window repeats. All of them stay hidden until the server has filled them.
QuestButton& AddQuestRow(Object& parent, int number, Vec2 position);
DailyGiftButton& AddDailyGift(Object& parent, int step, Vec2 position);
// A scrolling list with a row for every achievement.
AchivementsPanel& AddAchievementList(Object& parent, kit::Place place);
