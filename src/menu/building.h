#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "net/player_terms.h"

struct C_Level;

// The metal collector or the iron mill of the home base. It produces metal by the hour into a storage that the
// player empties; both figures follow its level, and its level follows the player's XP level.
class Building {
public:
    static constexpr const char* kMetalCollector = "MetalCollector";
    static constexpr const char* kIronMill = "IronMill";

    explicit Building(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    // Rows of the building's table; null when it has no such row.
    const std::vector<C_Level>& GetAllLevels() const;
    const C_Level* GetLevel() const;
    const C_Level* GetNextLevel() const;
    const C_Level* GetLastLevel() const;
    bool isMaxLeve() const;  // true for an empty table too

    // The highest level open at an XP level; 0 when none is.
    int UnlockedLevel(int xpLevel) const;

    // Metal per hour, and storage. A missing row reads as 0.
    int CollectRate() const;
    int NextLevelCollectRate() const;
    int MaxCollectRate() const;
    int CollectorCapacity() const;
    int NextLevelCollectorCapacity() const;
    int MaxCollectorCapacity() const;

    // The most metal that the wallet takes and its counter shows.
    static constexpr int Capacity() { return terms::kCounterLimit; }

    int Level = 0;
    int CollectorValue = 0;  // metal waiting in the storage
    int CollectorMax = 0;    // the storage of the tutorial's scripted collection
    DateTime lastCollectedTime;

private:
    std::string name_;
};
