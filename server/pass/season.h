#pragma once

#include "net/json.h"
#include "server/core/time.h"
#include "server/players/player.h"

namespace server {

class World;

// One season of the battle pass. Seasons follow from the clock alone, so the pass never runs out: all have the same
// steps, and their themes come round in turn.
class Season {
public:
    static Season Current(const World& world);
    Season Previous() const { return {world_, id - 1}; }
    Season Next() const { return {world_, id + 1}; }

    Time Start() const;
    int Steps() const;
    Time UnlockTime(int step) const;
    // In the wire form: "Type", with "Value" or "ChestId".
    Json Reward(int step, bool premium) const;
    // The titles and the address of the poster.
    Json Presentation() const;

    const int id;

private:
    Season(const World& world, int number);

    const World& world_;
    const Json& table_;
};

// Hands over one of a season's rewards, and returns what it turned out to be, in the wire form of a claim.
Json GrantPassReward(World& world, Player& player, const Json& reward);

}  // namespace server
