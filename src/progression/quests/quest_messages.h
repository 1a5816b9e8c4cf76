#pragma once

#include <vector>

#include "core/protocol/message_family.h"

enum class DailyGiftType;
struct C_GetAchivementsData;
struct C_GetQuestCompleteData;
struct C_Quest;

// The daily quests with their coin chest, the daily gifts and the achievements.
class QuestMessages : public virtual MessageFamily {
public:
    // The two methods of OpenQuest.
    static constexpr int kClaimDailyQuest = 1;   // named by `questId`
    static constexpr int kClaimAchievement = 2;  // named by its `type` and the tier's `itemId`

    bool GetQuests();
    bool GetPlayerQuest();  // the completed quests that wait to be claimed
    bool OpenQuest(std::string_view questId, int method, std::string_view type, std::string_view itemId);

    Callback<const C_GetQuestCompleteData&, const C_GetAchivementsData&> getQuestsComplete;
    Callback<const std::vector<C_Quest>&> getPlayerQuestComplete;
    Callback<int /*gem*/, int /*oil*/, int /*metal*/> openQuestComplete;
    Callback<int /*gem*/, int /*metal*/, int /*status*/> openMainQuestComplete;
    Callback<> QuestAchive;  // pushed when a quest is completed

protected:
    void RegisterQuestEvents();
};

// A gift object tells its kind by the key that it holds.
DailyGiftType DailyGiftTypeOf(const Json& gift);
