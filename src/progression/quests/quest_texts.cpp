/*
 * Looks up the texts and icon of a daily quest in one table, keyed by the quest's type name. The
 * three functions each search the table themselves and have a fallback for a name that it lacks:
 * empty text or a general icon. Supporting another type therefore takes one more table row.
 */
#include "progression/quests/quest_texts.h"

#include <optional>

#include "engine/core/lists.h"
#include "msg/quests.h"
#include "progression/quests/quest_records.h"
#include "ui/text/text.h"

namespace {

// `name` must equal the type name in the quest's record exactly, or the fallbacks apply.
struct QuestType {
    std::string_view name;
    const char* icon;
    MessageId rowText;
    std::optional<MessageId> title;
};

// "WinsWithTank" has no title, so `QuestTitle` gives an empty string for it although the type is
// known.
constexpr QuestType kQuestTypes[] = {
    {"Trophy", "icons/trophy", msg::QuestTrophies, msg::QuestTrophiesTitle},
    {"WinsInDay", "icons/crown", msg::QuestWins, msg::QuestWinsTitle},
    {"WinsContinuesInDay", "icons/rage", msg::QuestWinStreak, msg::QuestWinStreakTitle},
    {"WinsWithTank", "icons/tank_card", msg::QuestTankWins},
    {"WinsInTurn", "icons/speed", msg::QuestQuickWins, msg::QuestQuickWinsTitle},
    {"WinsWith3Stars", "icons/star", msg::QuestThreeStarWins, msg::QuestThreeStarWinsTitle},
    {"StarsInDay", "icons/star", msg::QuestStars, msg::QuestStarsTitle},
    {"CollectedMetalsInDay", "icons/metal", msg::QuestMetal, msg::QuestMetalTitle},
    {"DailyVideo", "icons/video", msg::QuestVideos, msg::QuestVideosTitle},
    {"GamesInDay", "icons/swords", msg::QuestBattles, msg::QuestBattlesTitle},
    {"DamagesInDay", "icons/damage", msg::QuestDamage, msg::QuestDamageTitle},
};

}  // namespace

std::string QuestRowText(const C_Quest& quest) {
    const QuestType* type = FindBy(kQuestTypes, &QuestType::name, quest.name);
    // Each text is given both numbers; the turn limit is 0 except for "WinsInTurn" quests.
    return type ? Text(type->rowText, quest.value, quest.turn) : "";
}

std::string QuestTitle(const C_Quest& quest) {
    const QuestType* type = FindBy(kQuestTypes, &QuestType::name, quest.name);
    // Two things can be absent here, the type itself and its optional title, and both give an
    // empty string.
    return type && type->title ? Text(*type->title) : "";
}

const char* QuestIconName(const C_Quest& quest) {
    const QuestType* type = FindBy(kQuestTypes, &QuestType::name, quest.name);
    return type ? type->icon : "icons/quest";
}
