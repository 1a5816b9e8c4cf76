#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/json.h"

namespace server {

// The weight class of an ammo: Light, Medium and Heavy on the screens.
enum class Rarity { Common = 1, Rare, Scarce };
enum class TankClass { Attacker = 1, Defensive, Strategic };
enum class ChestType {
    AmmoPack = 1,
    WarPack,
    ManoeuvrePack,
    LogisticsPack,
    RoyalPack,
    MissionPack,
    PassChest1,
    PassChest2,
    PassChest3,
    PassChest4,
};

// The names in the table files and on the wire: the enumerators' own.
std::string_view NameOf(Rarity rarity);
std::string_view NameOf(TankClass tankClass);
std::string_view NameOf(ChestType type);
ChestType ChestTypeNamed(std::string_view name);  // throws for an unknown one

// What it takes, and gives, to reach one level.
struct Upgrade {
    int cards = 0;
    int metal = 0;
    int xp = 0;
};

struct AmmoKind {
    std::string name;
    Rarity rarity;
    int element;
    int arena;  // chests hold it from this arena on; 0 for what the tutorial gives
    int weight;
    std::vector<int> damage;  // one entry for each part of the shot
    float rageRatio;
};

struct AmmoGrowth {
    std::vector<float> multipliers;  // from level 1; bots go beyond the last upgrade
    std::vector<Upgrade> upgrades;   // to level 2, 3, ...
};

struct RageLevel {
    int from;
    int to;
};

struct TankLevel {
    int health;
    int damage;
    int fuel;
    int fuelPerTurn;
    int climb;  // degrees
    int speed;
    Upgrade price;  // from the level below
};

struct TankKind {
    TankClass tankClass;
    bool playable;    // false for the tutorial's opponents
    int unlockLevel;  // the XP level that brings it
    int deckSlots;
    int payload;
    int handSize;
    std::vector<TankLevel> levels;

    const TankLevel& Level(int level) const { return levels.at(level - 1); }
    int TopLevel() const { return static_cast<int>(levels.size()); }
};

struct Skin {
    int tankId;
    std::string id;
    int gems;  // its full price in the shop
};

struct Production {
    int perHour;
    int storage;
};

struct XpLevel {
    int level;
    int firstXp;
    int lastXp;
    Production collector;
    Production ironMill;
};

struct ArenaMap {
    int id;
    int objects;  // how many stand on it; gifts are hidden in them by index
};

struct Arena {
    int id;
    int maxTrophies;    // the next arena begins here
    int destroyReward;  // metal
    std::vector<ArenaMap> maps;
};

// Cards of one sort in a chest: some for certain, and a batch more by chance.
struct CardOdds {
    int certain = 0;
    int percent = 0;
    int batch = 0;
};

// What one kind of chest holds in one arena.
struct ChestOdds {
    int fromMetal;
    int toMetal;
    int cards;  // ammo cards of all classes together
    CardOdds rare;
    CardOdds scarce;
    CardOdds tank;
    int gems;  // its price in the shop
};

struct ChestKind {
    int unlockHours;
    int commonStacks;  // its common cards are of this many kinds
    int newAmmoPercent;
    std::vector<ChestOdds> arenas;

    const ChestOdds& In(int arena) const { return arenas.at(arena - 1); }
};

struct Avatar {
    int gems;
    bool forSale;
    bool female;
    bool starter;  // every player has it
};

// What completing one step of the tutorial gives. The step 10 is the sign-up.
struct TutorialStep {
    int metal;
    int gems;
    int xp;
    std::vector<int> ammo;
    std::map<int, int> ammoCards;
    std::map<int, int> tankCards;
    std::optional<int> upgradesAmmo;
    int fillsCollector;
    bool startsProduction;
};

struct Config {
    int metalPerGem;
    int battleMetalRewardsPerDay;
    int clanMinXp;
    int clanMetalPrice;
    std::map<TankClass, int> cardReturnPercent;  // of full health, for a card handed back to an empty hand
    int cardReturnIncrease;
    int noFireThreshold;
    int referralTank;
    int referralTankKeys;
    int inviteCodeGems;
    int followGiftGems;
    int passStepGems;
    float farBehindPrice;  // share of the price for a tank below the second best
    float behindPrice;     // and for one below the best
    int coinsPerChest;
    ChestType coinChest;
};

// The game's tuning, read once from assets/tables/.
struct Tables {
    std::map<int, AmmoKind> ammo;
    std::map<Rarity, AmmoGrowth> ammoGrowth;
    std::vector<RageLevel> rageLevels;  // from level 0
    std::map<int, TankKind> tanks;
    std::vector<Skin> skins;
    std::vector<XpLevel> levels;
    std::vector<Arena> arenas;
    std::map<ChestType, ChestKind> chests;
    std::map<int, Avatar> avatars;
    std::map<int, TutorialStep> tutorial;
    Config config;

    // Every file as it stands, by its name without ".json": a family reads a table of its own from here.
    std::map<std::string, Json> files;
    std::uint32_t checksum = 0;

    const XpLevel& Level(int level) const { return levels.at(level - 1); }
    const XpLevel& LevelAt(int xp) const;
    const Arena& ArenaAt(int trophies) const;
    int RageLevelAt(int rage) const;
    const Upgrade* AmmoUpgrade(int ammoId, int fromLevel) const;  // none at the top level
};

Tables LoadTables(const std::filesystem::path& folder);

}  // namespace server
