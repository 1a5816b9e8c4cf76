/*
 * Loads the game's JSON tables from a folder into one Tables object and answers lookups on it.
 * LoadTables passes each file to ReadTable, which adds it to the checksum, keeps the parsed Json
 * and runs the reader registered under the file's name. Readers turn names into enum values and
 * scale base numbers by level or arena, and an unknown name stops the load with an exception that
 * tells the file. The lookups at the end search in table order, so levels, arenas and rage bounds
 * must be listed in ascending order.
 */
#include "server/tables/tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "server/core/files.h"
#include "server/core/stored_tables.h"

namespace server {
namespace {

template <std::size_t N>
using Names = std::array<std::string_view, N>;

// The order of these names is the order of the enum values, which start at 1 for rarities, tank
// classes and chest types. A name added or moved here needs the same change in its enum.
constexpr Names<3> kRarities{"Common", "Rare", "Scarce"};
constexpr Names<3> kTankClasses{"Attacker", "Defensive", "Strategic"};
constexpr Names<10> kChestTypes{"AmmoPack",    "WarPack",    "ManoeuvrePack", "LogisticsPack", "RoyalPack",
                                "MissionPack", "PassChest1", "PassChest2",    "PassChest3",    "PassChest4"};
// Elements are kept as plain positions from 0, without the shift by one, so "Misc" is 0 and "Ice"
// is 1.
constexpr Names<11> kElements{"Misc", "Ice",   "Explosion", "Fire",   "Poison", "Electric",
                              "Meca", "Magic", "Heal",      "Repair", "Shield"};

template <std::size_t N>
int IndexOf(const Names<N>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // A misspelt name in a table stops the load here instead of turning into some value.
    if (found == names.end()) throw std::runtime_error(fmt::format("unknown name \"{}\"", name));
    return static_cast<int>(found - names.begin());
}

Rarity RarityNamed(std::string_view name) {
    // "Rare" is at position 1 and so becomes Rarity 2.
    return static_cast<Rarity>(IndexOf(kRarities, name) + 1);
}

TankClass TankClassNamed(std::string_view name) {
    return static_cast<TankClass>(IndexOf(kTankClasses, name) + 1);
}

int Scaled(const Json& amount, double factor) {
    // Rounds to the nearest whole number, halves away from zero: 25 * 1.5 = 37.5 gives 38.
    return static_cast<int>(std::lround(amount.Int() * factor));
}

// {"12": 4} is four cards of number 12.
std::map<int, int> ReadCards(const Json* cards) {
    std::map<int, int> counts;
    // The column is optional: callers pass the result of Find, and a null pointer means no cards.
    if (!cards) return counts;
    for (const auto& [id, count] : cards->Members()) counts[std::stoi(id)] = count.Int();
    return counts;
}

Upgrade ReadUpgrade(const Json& row) {
    // A row may leave out what an upgrade does not need or give; it then counts as 0.
    return {row.IntOr("cards", 0), row.IntOr("metal", 0), row.IntOr("xp", 0)};
}

void ReadAmmo(Tables& tables, const Json& file) {
    for (const Json& row : file.Items()) {
        tables.ammo[row["id"].Int()] = {.name = row["name"].Text(),
                                        .rarity = RarityNamed(row["class"].Text()),
                                        .element = IndexOf(kElements, row["element"].Text()),
                                        .arena = row["arena"].Int(),
                                        .weight = row["weight"].Int(),
                                        .damage = row["damage"].Ints(),
                                        .rageRatio = row["rage"].Float()};
    }
}

void ReadAmmoLevels(Tables& tables, const Json& file) {
    for (const auto& [name, growth] : file.Members()) {
        tables.ammoGrowth[RarityNamed(name)] = {growth["multipliers"].Floats(), growth["upgrades"].Map(ReadUpgrade)};
    }
}

void ReadRage(Tables& tables, const Json& file) {
    const std::vector<int> bounds = file["bounds"].Ints();
    // Neighbouring bounds form a level, so there is one level fewer than bounds: 0, 100, 300 gives
    // 0 to 100 and 100 to 300.
    for (std::size_t i = 1; i < bounds.size(); ++i) tables.rageLevels.push_back({bounds[i - 1], bounds[i]});
}

// Multiplies the tank's base values by the level's two factors: strength for health and damage,
// mobility for fuel and climb. Speed is the same on all levels.
TankLevel ReadTankLevel(const Json& tank, const Json& level) {
    const double strength = level["strength"].Double();
    const double mobility = level["mobility"].Double();
    return {.health = Scaled(tank["health"], strength),
            .damage = Scaled(tank["damage"], strength),
            .fuel = Scaled(tank["fuel"], mobility),
            .fuelPerTurn = Scaled(tank["fuelPerTurn"], mobility),
            .climb = Scaled(tank["climb"], mobility),
            .speed = tank["speed"].Int(),
            .price = ReadUpgrade(level)};
}

void ReadTanks(Tables& tables, const Json& file) {
    for (const Json& row : file["tanks"].Items()) {
        TankKind& tank = tables.tanks[row["id"].Int()];
        tank = {.tankClass = TankClassNamed(row["class"].Text()),
                .playable = row.BoolOr("playable", true),
                .unlockLevel = row["unlockLevel"].Int(),
                .deckSlots = row["slots"].Int(),
                .payload = row["payload"].Int(),
                .handSize = row["hand"].Int(),
                .levels = file["levels"].Map([&](const Json& level) { return ReadTankLevel(row, level); })};
        // A tank that is not playable keeps just its first level.
        if (!tank.playable) tank.levels.resize(1);
    }
}

void ReadSkins(Tables& tables, const Json& file) {
    // The weekly skin shelf walks this list by position, so reordering or inserting rows changes
    // which skins are on sale.
    tables.skins = file.Map([](const Json& row) {
        // A player's tanks keep the ids of their skins, as ids.
        return Skin{row["tank"].Int(), StoredText(row["id"], kText.most), row["gems"].Int()};
    });
}

void ReadLevels(Tables& tables, const Json& file) {
    const auto production = [](const Json& json) { return Production{json["perHour"].Int(), json["storage"].Int()}; };
    // The file gives only the last xp of a level; the first is one more than the previous level's
    // last. With lastXp 99 and 249 the levels span 0 to 99 and 100 to 249, without gaps, provided
    // the rows ascend.
    int firstXp = 0;
    for (const Json& row : file.Items()) {
        tables.levels.push_back({row["level"].Int(), firstXp, row["lastXp"].Int(), production(row["collector"]),
                                 production(row["ironMill"])});
        firstXp = tables.levels.back().lastXp + 1;
    }
}

void ReadArenas(Tables& tables, const Json& file) {
    tables.arenas = file.Map([](const Json& row) {
        const auto readMap = [](const Json& map) { return ArenaMap{map["id"].Int(), map["objects"].Int()}; };
        return Arena{row["id"].Int(), row["maxTrophies"].Int(), row["destroyReward"].Int(), row["maps"].Map(readMap)};
    });
}

// A chest grants such cards either for certain, in a scaled number, or by chance in a scaled
// batch. The chance itself is not scaled. No entry leaves the default odds, and "certain" wins if
// both forms are given.
CardOdds ReadCardOdds(const Json* odds, double scale) {
    if (!odds) return {};
    if (odds->Has("certain")) return {.certain = Scaled((*odds)["certain"], scale)};
    return {.percent = (*odds)["percent"].Int(), .batch = Scaled((*odds)["batch"], scale)};
}

// One chest in one arena: contents grow with the arena's "content" factor and the gem price with
// its separate "price" factor. With a content factor of 1.5, 20 cards become 30.
ChestOdds ReadChestOdds(const Json& chest, const Json& arena) {
    const double scale = arena["content"].Double();
    return {.fromMetal = Scaled(chest["fromMetal"], scale),
            .toMetal = Scaled(chest["toMetal"], scale),
            .cards = Scaled(chest["cards"], scale),
            .rare = ReadCardOdds(chest.Find("rare"), scale),
            .scarce = ReadCardOdds(chest.Find("scarce"), scale),
            .tank = ReadCardOdds(chest.Find("tank"), scale),
            .gems = Scaled(chest["gems"], arena["price"].Double())};
}

void ReadChests(Tables& tables, const Json& file) {
    for (const auto& chest : file["chests"].Members()) {
        const Json& row = chest.value;
        // Each chest gets one set of odds per entry of arenaScale, in that order, so adding an
        // arena there extends all chests at once.
        tables.chests[ChestTypeNamed(chest.key)] = {
            .unlockHours = row["unlockHours"].Int(),
            .commonStacks = row["commonStacks"].Int(),
            .newAmmoPercent = row["newAmmoPercent"].Int(),
            .arenas = file["arenaScale"].Map([&](const Json& arena) { return ReadChestOdds(row, arena); })};
    }
}

void ReadAvatars(Tables& tables, const Json& file) {
    for (const Json& row : file.Items()) {
        // Whether an avatar is for sale depends on "gems" being present, not on its amount: a row
        // with 0 gems is for sale, a row without the key is not, though both have gems 0.
        tables.avatars[row["id"].Int()] = {.gems = row.IntOr("gems", 0),
                                           .forSale = row.Has("gems"),
                                           .female = row["female"].Bool(),
                                           .starter = row.BoolOr("starter", false)};
    }
}

void ReadTutorial(Tables& tables, const Json& file) {
    for (const Json& row : file.Items()) {
        // A step lists only what it gives. upgradesAmmo stays empty when absent, so that no ammo
        // id has to stand for "none".
        tables.tutorial[row["step"].Int()] = {
            .metal = row.IntOr("metal", 0),
            .gems = row.IntOr("gems", 0),
            .xp = row.IntOr("xp", 0),
            .ammo = row.Has("ammo") ? row["ammo"].Ints() : std::vector<int>{},
            .ammoCards = ReadCards(row.Find("ammoCards")),
            .tankCards = ReadCards(row.Find("tankCards")),
            .upgradesAmmo = row.Has("upgradesAmmo") ? std::optional{row["upgradesAmmo"].Int()} : std::nullopt,
            .fillsCollector = row.IntOr("fillsCollector", 0),
            .startsProduction = row.BoolOr("startsProduction", false)};
    }
}

void ReadConfig(Tables& tables, const Json& file) {
    std::map<TankClass, int> returnPercent;
    for (const auto& [name, percent] : file["cardReturnPercent"].Members()) {
        returnPercent[TankClassNamed(name)] = percent.Int();
    }
    tables.config = {.metalPerGem = file["metalPerGem"].Int(),
                     .battleMetalRewardsPerDay = file["battleMetalRewardsPerDay"].Int(),
                     .clanMinXp = file["clanMinXp"].Int(),
                     .clanMetalPrice = file["clanMetalPrice"].Int(),
                     .cardReturnPercent = returnPercent,
                     .cardReturnIncrease = file["cardReturnIncrease"].Int(),
                     .noFireThreshold = file["noFireThreshold"].Int(),
                     .referralTank = file["referralTank"].Int(),
                     .referralTankKeys = file["referralTankKeys"].Int(),
                     .inviteCodeGems = file["inviteCodeGems"].Int(),
                     .followGiftGems = file["followGiftGems"].Int(),
                     .passStepGems = file["passStepGems"].Int(),
                     .farBehindPrice = file["farBehindPrice"].Float(),
                     .behindPrice = file["behindPrice"].Float(),
                     .coinsPerChest = file["coinsPerChest"].Int(),
                     .coinChest = ChestTypeNamed(file["coinChest"].Text())};
}

// Maps a file's name without extension to its reader. It is also the list of files that LoadTables
// demands, so a new entry here makes its file compulsory.
const std::map<std::string, void (*)(Tables&, const Json&)> kReaders{
    {"ammo", ReadAmmo},         {"ammo_levels", ReadAmmoLevels},
    {"arenas", ReadArenas},     {"avatars", ReadAvatars},
    {"chests", ReadChests},     {"config", ReadConfig},
    {"levels", ReadLevels},     {"rage", ReadRage},
    {"skins", ReadSkins},       {"tanks", ReadTanks},
    {"tutorial", ReadTutorial},
};

// The try block spans the whole function, so a failure in reading, parsing or any reader is
// rethrown with the path in front. Locals are gone by then, but the path parameter can still be
// used.
void ReadTable(Tables& tables, const std::filesystem::path& path) try {
    const std::string text = ReadFile(path);
    const std::string name = path.stem();
    // Each file's checksum starts from the previous one, so the total covers all tables and
    // depends on the order in which the files come.
    tables.checksum = Crc32(text, tables.checksum);
    tables.files[name] = Json::Parse(text);
    // Files without a reader are no error: they remain in files as parsed Json and count towards
    // the checksum.
    if (kReaders.contains(name)) kReaders.at(name)(tables, tables.files[name]);
} catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("{}: {}", path.string(), failure.what()));
}

}  // namespace

std::string_view NameOf(Rarity rarity) {
    // Undoes the shift by one. A value outside the enum, 0 included, makes at throw.
    return kRarities.at(static_cast<int>(rarity) - 1);
}

std::string_view NameOf(TankClass tankClass) {
    return kTankClasses.at(static_cast<int>(tankClass) - 1);
}

std::string_view NameOf(ChestType type) {
    return kChestTypes.at(static_cast<int>(type) - 1);
}

ChestType ChestTypeNamed(std::string_view name) {
    return static_cast<ChestType>(IndexOf(kChestTypes, name) + 1);
}

// Takes the first level whose lastXp is not below xp, so lastXp itself still belongs to the level.
// Xp beyond the table stays at the last level; the table must not be empty.
const XpLevel& Tables::LevelAt(int xp) const {
    const auto found = std::ranges::find_if(levels, [&](const XpLevel& level) { return xp <= level.lastXp; });
    return found == levels.end() ? levels.back() : *found;
}

// Here the bound is exclusive: with maxTrophies 400, a player with 399 is in that arena and one
// with 400 is in the next. Beyond the last bound the last arena holds.
const Arena& Tables::ArenaAt(int trophies) const {
    const auto found = std::ranges::find_if(arenas, [&](const Arena& arena) { return trophies < arena.maxTrophies; });
    return found == arenas.end() ? arenas.back() : *found;
}

// Counts the levels already reached and takes one off to get a position from 0. With levels from 0
// and 100, a rage of 150 reaches two and gives 1; a rage below the first bound gives 0, not -1.
int Tables::RageLevelAt(int rage) const {
    const auto reached = std::ranges::count_if(rageLevels, [&](const RageLevel& level) { return rage >= level.from; });
    return std::max(static_cast<int>(reached) - 1, 0);
}

// The first upgrade leads from level 1 to 2, hence the shift by one. Past the last upgrade the
// result is null, which callers must check; an unknown ammo id throws. The pointer refers into
// these tables and is valid only as long as they are.
const Upgrade* Tables::AmmoUpgrade(int ammoId, int fromLevel) const {
    const auto& upgrades = ammoGrowth.at(ammo.at(ammoId).rarity).upgrades;
    return fromLevel <= std::ssize(upgrades) ? &upgrades.at(fromLevel - 1) : nullptr;
}

Tables LoadTables(const std::filesystem::path& folder) {
    Tables tables{};
    for (const auto& path : FilesIn(folder)) {
        if (path.extension() == ".json") ReadTable(tables, path);
    }
    // Checked after the whole folder is read, as ReadTable sees only files that exist and would
    // not notice one that is absent.
    for (const auto& [name, reader] : kReaders) {
        if (!tables.files.contains(name))
            throw std::runtime_error(fmt::format("{} lacks {}.json", folder.string(), name));
    }
    return tables;
}

}  // namespace server
