#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/json.h"
#include "server/players/player.h"
#include "server/tables/tables.h"

// What one family tells the others, so that none has to know who cares:
//
//     world.Announce(MetalCollected{player, amount});     // in the family where it happens
//     family.When<MetalCollected>(CountTowardsQuests);    // in any that listens
namespace server {

// The player record is about to go out: add the family's members to it.
struct RecordWritten {
    const Player& player;
    Json& record;
};

// The same for what others see of a player, in a battle or a profile: "ClanName" and "ClanFlag", "GoldMedal",
// "SilverMedal" and "BronzeMedal", "QuestMedals".
struct ProfileWritten {
    const Player& player;
    Json& profile;
};

// The same for the answer to "GetBundles".
struct BundlesListed {
    const Player& player;
    Json& answer;
};

// A client asks whether its battle against a bot still exists. Whoever holds one says so.
struct BotBattlePinged {
    const Player& player;
    bool& running;
};

// The server stops of its own accord. Whatever it cuts short that was still to be decided adds a line to tell.
struct ServerStopping {
    std::vector<std::string>& undecided;
};

// The last connection of a player has closed.
struct PlayerLeft {
    Player& player;
};

struct TutorialFinished {
    Player& player;
};

enum class Outcome { Won, Lost, Drawn };

// A win deserves a chest. Whoever finds room for one says which it is.
struct ChestEarned {
    Player& player;
    std::optional<ChestType>& chest;
};

// Once for each human in a battle, after trophies, wins and rewards have been booked.
struct BattleSettled {
    Player& player;
    Outcome outcome = Outcome::Drawn;
    int stars = 0;
    int turns = 0;
    int trophies = 0;  // gained, or negative
    int damageDealt = 0;
    int shotsFired = 0;
    int tankId = 0;
    bool destroyedEnemy = false;
    bool friendly = false;  // between clan mates, for nothing
    bool forfeited = false;
};

struct MetalCollected {
    Player& player;
    int amount;
};

struct AmmoUpgraded {
    Player& player;
    int ammoId;
    int level;
};

struct TankUpgraded {
    Player& player;
    int tankId;
    int level;
};

// A rewarded video was watched to its end.
struct VideoWatched {
    Player& player;
};

}  // namespace server
