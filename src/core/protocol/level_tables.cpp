/*
 * Turns the level answer into flat lists of records. Level rows come from two sources: a compact
 * text, which is first expanded and then split into groups, rows and fields, and a production
 * list, from which the levels of two buildings are derived. ParseLevelRows joins both and sorts
 * them, while arenas, chests and quests are converted record by record. A malformed row of the
 * text is skipped, but a group without rows throws and ends the whole parse.
 */
#include "core/protocol/level_tables.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "core/protocol/wire.h"
#include "engine/core/strings.h"
#include "menu/building_levels.h"

namespace {

struct Shorthand {
    std::string_view written;
    std::string_view meant;
};

// Runs of zeros travel as one character, and a lone zero as nothing. The order matters.
constexpr Shorthand kZeroMarkers[] = {
    {"*", ":0:0:0:0:"}, {"&", ":0:0:0:"}, {"^", ":0:0:"}, {"#", ":0:"}, {"%:", "%0:"}, {":!", ":0!"}, {"::", ":0:"},
};

constexpr Shorthand kGroupNames[] = {
    {"AS", "AmmoShop"}, {"XP", "Exp"}, {"MC", "MetalColector"}, {"MS", "MetalStorage"}, {"TS", "TankShop"},
};

// When a quest names several goals, the last of these counts.
constexpr std::string_view kGoalKeys[] = {"TankLevel",   "InstallationPeriod", "Wins",  "MetalCollected", "BuyedTank",
                                          "BuyedAvatar", "BuyedAmmo",          "Arena", "DestroyedTanks", "Stars",
                                          "Used"};

std::string TableNameOf(std::string_view group) {
    // A name that is not in the list is taken as it stands, so only shortened names need an entry.
    const auto* known = std::ranges::find(kGroupNames, group, &Shorthand::written);
    return std::string(known == std::end(kGroupNames) ? group : known->meant);
}

// "level:low:high". A row that does not read so is skipped.
std::optional<C_Level> ParseCompactRow(const std::string& table, std::string_view row) {
    const auto fields = Split(row, ':');
    // Fields after the third are ignored, so a longer row still counts.
    if (fields.size() < 3) return std::nullopt;
    const auto level = ParseInt(fields[0]);
    const auto low = ParseInt(fields[1]);
    const auto high = ParseInt(fields[2]);
    if (!level || !low || !high) return std::nullopt;
    return C_Level{table, *level, *low, *high};
}

// "$name%row!row$name%row"
std::vector<C_Level> ParseCompactText(std::string text) {
    // The one-character markers must be expanded first, because they can leave a colon at the edge
    // of a row for the later pairs to fill. "1#!" becomes "1:0:!" and then "1:0:0!", which reads
    // as level 1 from 0 to 0; "%#5" becomes "%:0:5" and then "%0:0:5". A plain "2::8" becomes
    // "2:0:8".
    for (const auto& [written, meant] : kZeroMarkers) text = ReplaceAll(text, written, meant);

    std::vector<C_Level> rows;
    const auto groups = Split(text, '$');
    // Groups start after a '$', so the piece before the first one is no group and is passed over.
    for (std::size_t i = 1; i < groups.size(); ++i) {
        const auto nameAndRows = Split(groups[i], '%');
        if (nameAndRows.size() < 2) throw JsonError("a group of the level text has no rows");
        const std::string table = TableNameOf(nameAndRows[0]);
        for (const auto& row : Split(nameAndRows[1], '!')) {
            if (auto level = ParseCompactRow(table, row)) rows.push_back(*level);
        }
    }
    return rows;
}

// The server lists production per XP level; a building gains a level wherever its production changes.
void AddBuildingRows(const Json& answer, const char* table, const char* rateKey, const char* storageKey,
                     std::vector<C_Level>& rows) {
    // The list opens with a row of default values, which the first production row is compared with
    // and counted up from.
    C_Level current{table};
    rows.push_back(current);
    for (const Json& row : ArrayOrEmpty(answer, "metalCollector").Items()) {
        const C_Level next{table, current.Level + 1, row[storageKey].Int(), row[rateKey].Int(), row["Exp"].Int()};
        // A skipped row leaves current alone, so levels have no gaps. After a row with rate 5, the
        // rates 10, 10 and 20 add two levels, and the first of them keeps the storage and Exp of
        // the first 10.
        if (next.LMaxValue == current.LMaxValue) continue;
        current = next;
        rows.push_back(current);
    }
}

C_Arena ConvertJsonToC_Arena(const Json& json) {
    const Json& bombardment = json["Bombardment"];
    return {.Id = json["Id"].Int(),
            .Max = json["Max"].Int(),
            .DestroyReward = json["DestroyReward"]["Metal"].Int(),
            .BombardmentType1 = bombardment["Yellow"].Int(),
            .BombardmentType2 = bombardment["Red"].Int(),
            .BombardmentType3 = bombardment["Purple"].Int()};
}

C_ChestContent ConvertJsonToC_ChestContent(const Json& json) {
    // The first five numbers are read without a fallback, while the chances and certain cards may
    // be left out and then count as 0.
    return {.arena = json["Arena"].Int(),
            .fromMetal = json["FromMetal"].Int(),
            .toMetal = json["ToMetal"].Int(),
            .resCount = json["ResourceCount"].Int(),
            .GemRequire = json["GemRequire"].Int(),
            .probabilityRareResource = json.IntOr("ProbabilityRareResource", 0),
            .probabilityRareResourceCount = json.IntOr("ProbabilityRareResourceCount", 0),
            .probabilityScarceResource = json.IntOr("ProbabilityScarceResource", 0),
            .probabilityScarceResourceCount = json.IntOr("ProbabilityScarceResourceCount", 0),
            .absolutelyRareResource = json.IntOr("AbsolutelyRareResource", 0),
            .absolutelyScarceResource = json.IntOr("AbsolutelyScarceResource", 0),
            .ProbabilityTankCard = json.IntOr("ProbabilityTankCard", 0),
            .ProbabilityTankCardCount = json.IntOr("ProbabilityTankCardCount", 0),
            .AbsolutelyTankCard = json.IntOr("AbsolutelyTankCard", 0)};
}

C_ArenaChest ConvertJsonToC_ArenaChest(const Json& json) {
    return {.chestType = AnyChestNamed(json["Type"].Text(), ChestType::AmmoPack),
            .contents = json["Content"].Map(ConvertJsonToC_ChestContent),
            .OpenTime = json.FloatOr("OpenTime", 0)};
}

C_MainQuestDetails ConvertJsonToC_MainQuestDetails(const Json& json) {
    const Json& content = json["Content"];
    std::int64_t goal = 0;
    // Each key falls back on the goal found so far, so a missing key changes nothing: Wins 5 and
    // Stars 3 give 3, as Stars comes later in the list. Without any of the keys the goal is 0.
    for (const std::string_view key : kGoalKeys) goal = content.Int64Or(key, goal);
    return {.Id = json["Id"].Text(),
            .Type = json["Type"].Text(),
            .HasMedal = json["Medal"].Bool(),
            .Reward_Gem = content.IntOr("GemReward", 0),
            .Reward_Metal = content.IntOr("MetalReward", 0),
            .GoalValue = goal,
            .Goal_MetalColector = content.IntOr("MetalColectorNeed", 0),
            .Goal_AmmoShop = content.IntOr("AmmoShopNeed", 0),
            .Goal_TankShop = content.IntOr("TankShopNeed", 0),
            .Order = json["Order"].Int()};
}

}  // namespace

std::vector<C_Level> ParseLevelRows(const Json& answer) {
    std::vector<C_Level> rows = ParseCompactText(answer["l"].Text());
    AddBuildingRows(answer, BuildingLevels::kMetalCollectorTable, "CollectInHour1", "Storage1", rows);
    AddBuildingRows(answer, BuildingLevels::kIronMillTable, "CollectInHour2", "Storage2", rows);
    // Rows with the same name and level stay in the order they were added, those of the text
    // before those of the buildings. The key holds references into the row, so the lambda must
    // take the row by reference and not by value.
    std::ranges::stable_sort(rows, {}, [](const C_Level& row) { return std::tie(row.Name, row.Level); });
    return rows;
}

std::vector<C_Arena> ParseArenas(const Json& answer) {
    return OptionalList(answer, "a", ConvertJsonToC_Arena);
}

std::vector<C_ArenaChest> ParseChestKinds(const Json& answer) {
    return OptionalList(answer, "c", ConvertJsonToC_ArenaChest);
}

std::vector<C_MainQuestDetails> ParseMainQuests(const Json& answer) {
    std::vector<C_MainQuestDetails> quests;
    // The grouping is dropped: quests follow one another in the order of the groups and of the
    // items within them.
    for (const Json& group : ArrayOrEmpty(answer, "m").Items()) {
        for (const Json& item : group["Items"].Items()) quests.push_back(ConvertJsonToC_MainQuestDetails(item));
    }
    return quests;
}
