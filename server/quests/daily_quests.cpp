/*
 * Draws the day's quests from the "quests" table, tracks each player's progress in daily_quests
 * and pays out claims. TodaysQuests is the common source: it joins the day's draw with the stored
 * progress, and the dialog, the claim and the event handlers all start from it. Battles, collected
 * metal and watched videos arrive as events and pass through Advance, which asks a gain function
 * how far each running quest moves. A quest has no row until it first advances or is claimed, and
 * a missing row reads as zero.
 */
#include "server/quests/daily_quests.h"

#include <algorithm>

#include "server/core/family.h"
#include "server/players/economy.h"

namespace server {
namespace {

// Lies below any target of zero or more, so a claimed quest cannot pass for a completed one.
constexpr int kClaimed = -1;  // in place of the progress, as on the wire

struct Quest {
    Json row;  // of the table
    int progress = 0;

    std::string Type() const { return row["type"].Text(); }
    int Target() const { return row["target"].Int(); }
    bool IsClaimable() const { return progress >= Target(); }
    // With a target of 3, progress 2 is running, 3 is claimable, and -1 is neither, so a claimed
    // quest gains nothing more.
    bool IsRunning() const { return progress != kClaimed && !IsClaimable(); }
};

std::vector<Quest> TodaysQuests(World& world, const Player& player) {
    const Json& table = world.tables.files.at("quests");
    const int today = DayOf(world.Now());
    std::vector<Quest> quests = table["daily"].Map([](const Json& row) { return Quest{row}; });
    // The day number seeds the dice, which gives every player the same draw without storing it.
    // The shuffle must see the whole table before the cut to perDay, and changing the rows during
    // a day can change that day's quests.
    Dice(today).Shuffle(quests);
    quests.resize(table["perDay"].Int());
    for (Quest& quest : quests) {
        // The day is part of the condition, so a row left from an earlier day is ignored and the
        // quest starts again at zero.
        const auto stored = world.db.One("SELECT progress FROM daily_quests WHERE player = ? AND type = ? AND day = ?",
                                         {player.id, quest.Type(), today});
        if (stored) quest.progress = stored->Int("progress");
    }
    return quests;
}

void Store(World& world, const Player& player, const Quest& quest) {
    // The key is player and type without the day, so today's row replaces the one from an earlier
    // day.
    world.db.Run("REPLACE INTO daily_quests VALUES (?, ?, ?, ?)",
                 {player.id, quest.Type(), DayOf(world.Now()), quest.progress});
}

// The client takes the first member for the target.
Json QuestJson(const Quest& quest) {
    Json json{{quest.row.Has("turn") ? "Wins" : "Target", quest.Target()},
              {"Gem", quest.row.IntOr("gems", 0)},
              {"Metal", quest.row.IntOr("metal", 0)},
              {"Exp", 0},
              {"Coin", quest.row["coins"]}};
    if (quest.row.Has("turn")) json.Set("Turn", quest.row["turn"]);
    return json;
}

// The gain may be negative. The sum is capped at the target: progress 4 of 5 with a gain of 3 is
// stored as 5.
void Advance(World& world, const Player& player, const std::function<int(const Quest&)>& gain) {
    if (player.InTutorial()) return;
    for (Quest& quest : TodaysQuests(world, player)) {
        if (!quest.IsRunning()) continue;
        quest.progress = std::min(quest.progress + gain(quest), quest.Target());
        Store(world, player, quest);
        // Sent once per quest, on the step that reaches the target, because a completed quest is
        // no longer running and is skipped above.
        if (quest.IsClaimable()) world.post.Push(player.id, "QuestAchive");
    }
}

int GainInBattle(const Quest& quest, const BattleSettled& battle) {
    const std::string type = quest.Type();
    const bool won = battle.outcome == Outcome::Won;
    // Lost trophies count as zero, so a defeat takes back no progress.
    if (type == "Trophy") return std::max(battle.trophies, 0);
    if (type == "WinsInDay") return won;
    // Anything but a win cancels the streak: at progress 2 the gain is -2, which leaves 0. A
    // streak that already reached its target is safe, since Advance skips it.
    if (type == "WinsContinuesInDay") return won ? 1 : -quest.progress;
    if (type == "WinsInTurn") return won && battle.turns <= quest.row["turn"].Int();
    if (type == "WinsWith3Stars") return won && battle.stars == 3;
    if (type == "StarsInDay") return battle.stars;
    if (type == "GamesInDay") return !battle.forfeited;
    if (type == "DamagesInDay") return battle.damageDealt;
    return 0;
}

void CountBattle(World& world, const BattleSettled& battle) {
    if (!battle.friendly)
        Advance(world, battle.player, [&](const Quest& quest) { return GainInBattle(quest, battle); });
}

void CountMetal(World& world, const MetalCollected& event) {
    Advance(world, event.player,
            [&](const Quest& quest) { return quest.Type() == "CollectedMetalsInDay" ? event.amount : 0; });
}

void CountVideo(World& world, const VideoWatched& event) {
    Advance(world, event.player, [](const Quest& quest) { return quest.Type() == "DailyVideo"; });
}

void ListClaimable(const Request& request) {
    Json claimable = Json::Object();
    for (const Quest& quest : TodaysQuests(request.world, request.player)) {
        if (quest.IsClaimable()) claimable.Set(quest.Type(), QuestJson(quest));
    }
    request.Reply("getPlayerQuestComplete", {{"playerQuest", claimable}});
}

}  // namespace

void WriteDailyQuests(World& world, const Player& player, Json& answer) {
    Json quests;
    Json progress;
    for (const Quest& quest : TodaysQuests(world, player)) {
        quests.Set(quest.Type(), QuestJson(quest));
        progress.Set(quest.Type(), {{"Value", quest.progress}});
    }
    answer.Set("quests", quests).Set("questValueList", progress);
    answer.Set("rem", (NextMidnight(world.Now()) - world.Now()).count());
}

void ClaimDailyQuest(World& world, Player& player, const std::string& type) {
    for (Quest& quest : TodaysQuests(world, player)) {
        // A type that is not among today's quests, is unfinished or was already claimed falls
        // through without payment or error.
        if (quest.Type() != type || !quest.IsClaimable()) continue;
        GrantGems(player, quest.row.IntOr("gems", 0));
        GrantMetal(player, quest.row.IntOr("metal", 0));
        player.coins += quest.row["coins"].Int();
        quest.progress = kClaimed;
        // Storing the claimed mark is what makes a second claim fail the check above.
        Store(world, player, quest);
    }
}

void AddDailyQuests(Family& family) {
    // The lower bound of progress has to admit kClaimed, which is stored in the same column.
    family.Table({"daily_quests",
                  {{"player", kText}, {"type", kText}, {"day", kCount}, {"progress", Whole(kClaimed, kBillion)}},
                  "PRIMARY KEY (player, type)"});
    family.On("GetPlayerQuest", ListClaimable);
    family.When<BattleSettled>(CountBattle);
    family.When<MetalCollected>(CountMetal);
    family.When<VideoWatched>(CountVideo);
}

}  // namespace server
