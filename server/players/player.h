#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "net/player_terms.h"
#include "server/core/time.h"

namespace server {

constexpr int kTutorialDone = terms::kTutorialFinishedStep;
using terms::kCounterLimit;
// The most characters of a player's name and e-mail address.
constexpr int kPlayerNameLength = 24;
constexpr int kEmailLength = 254;
// The most characters of a clan's letter to the inboxes of its members.
constexpr int kBroadcastLength = 200;

struct OwnedAmmo {
    int level = 1;
    int cards = 0;

    bool operator==(const OwnedAmmo&) const = default;
};

struct OwnedTank {
    int level = 1;
    int cards = 0;
    std::vector<int> deck;  // empty until the tank has been taken into a battle
    std::vector<std::string> skins;
    std::string selectedSkin;  // empty: the tank's own look

    bool operator==(const OwnedTank&) const = default;
};

// A building of the home base. It held `stored` metal at the moment `since`, and has been producing ever since.
struct Producer {
    int stored = 0;
    Time since;

    bool operator==(const Producer&) const = default;
};

struct InboxEntry {
    enum class Kind { GemGift, NumberedText, VersionNotes, ClanMessage };

    Kind kind = Kind::NumberedText;
    int number = 0;  // the gems, the text's number or the version
    std::string text = {};
    std::string senderId = {};  // the sender's display id
    std::string senderName = {};
    Time date = {};

    bool operator==(const InboxEntry&) const = default;
};

// One account, with what every family needs to know of it. A family keeps the rest in tables of its own. A new field
// needs one line in players.cpp to be stored.
struct Player {
    std::string id;         // the only login credential: never log it
    std::string displayId;  // the public one
    std::string name;
    std::string email;
    int avatar = 1;
    bool computer = false;  // made by the server to fill the lists
    Time created;
    Time bannedUntil;
    int banReason = 0;
    int tutorialStep = 0;

    int metal = 0;
    int gems = 0;
    int coins = 0;
    int xp = 0;

    int trophies = 0;
    int bestTrophies = 0;
    int wins = 0;
    int threeStarWins = 0;
    int streak = 0;
    int bestStreak = 0;

    int selectedTank = 0;
    std::map<int, OwnedTank> tanks;  // by tank id
    std::map<int, OwnedAmmo> ammo;   // by ammo id
    std::set<int> avatars;
    std::vector<InboxEntry> inbox;  // oldest first

    Producer collector;
    Producer ironMill;
    bool producing = false;  // the tutorial switches the buildings on
    Time productionBoostEnd;
    Time battleBoostEnd;

    int metalRewardDay = 0;
    int metalRewards = 0;  // battle rewards taken on that day
    bool followGiftTaken = false;

    bool InTutorial() const { return tutorialStep < kTutorialDone; }
    const OwnedTank& Tank() const { return tanks.at(selectedTank); }

    bool operator==(const Player&) const = default;
};

// How the journal calls a player: "Sardar" #4F2A9C, by the name and the public id, never by the id.
inline std::string JournalName(const Player& player) {
    return (player.computer ? "the bot \"" : "\"") + player.name + "\" #" + player.displayId;
}

}  // namespace server
