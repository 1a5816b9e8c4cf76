#include "progression/quests/quest_texts.h"

#include <optional>

#include "engine/core/lists.h"
#include "msg/quests.h"
#include "progression/quests/quest_records.h"
#include "ui/text/text.h"

namespace {

struct QuestType {
    std::string_view name;
    MessageId rowText;
    std::optional<MessageId> title;
};

constexpr QuestType kQuestTypes[] = {
    {"Trophy", msg::QuestTrophies, msg::QuestTrophiesTitle},
    {"WinsInDay", msg::QuestWins, msg::QuestWinsTitle},
    {"WinsContinuesInDay", msg::QuestWinStreak, msg::QuestWinStreakTitle},
    {"WinsWithTank", msg::QuestTankWins},
    {"WinsInTurn", msg::QuestQuickWins, msg::QuestQuickWinsTitle},
    {"WinsWith3Stars", msg::QuestThreeStarWins, msg::QuestThreeStarWinsTitle},
    {"StarsInDay", msg::QuestStars, msg::QuestStarsTitle},
    {"CollectedMetalsInDay", msg::QuestMetal, msg::QuestMetalTitle},
    {"DailyVideo", msg::QuestVideos, msg::QuestVideosTitle},
    {"GamesInDay", msg::QuestBattles, msg::QuestBattlesTitle},
    {"DamagesInDay", msg::QuestDamage, msg::QuestDamageTitle},
};

}  // namespace

std::string QuestRowText(const C_Quest& quest) {
    const QuestType* type = FindBy(kQuestTypes, &QuestType::name, quest.name);
    return type ? Text(type->rowText, quest.value, quest.turn) : "";
}

std::string QuestTitle(const C_Quest& quest) {
    const QuestType* type = FindBy(kQuestTypes, &QuestType::name, quest.name);
    return type && type->title ? Text(*type->title) : "";
}
