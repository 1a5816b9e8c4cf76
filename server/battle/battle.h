#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/json.h"
#include "server/core/time.h"
#include "server/tables/tables.h"

namespace server {

class World;
struct Request;

// What the referee is waiting for. A battle against a bot stays in Move from its start to its end.
enum class Phase { Loading, Move, Target, Shot, Terrain, Over };

struct Position {
    float x;
    float y;
    float rotation;
};

struct Aim {
    float power = 0;
    float angle = 0;
    bool fired = false;
    int ammoId = -1;
    int level = 1;
};

struct ReturnedCard {
    int ammoId;
    int percent;  // of full health: its price
};

// One player's part in the running turn. A report is absent until it has come.
struct Turn {
    std::optional<Position> position;
    bool toldToAim = false;
    std::optional<Aim> aim;
    bool healthReported = false;
    std::optional<ReturnedCard> returnedCard;
    bool terrainReported = false;
};

// One side of a battle.
struct Fighter {
    std::string playerId;  // empty for a bot
    std::string displayId;
    std::string called;  // in the journal
    Json profile;        // its entry in the list of participants
    int team = 0;
    int trophies = 0;
    int tankId = 0;
    std::map<int, int> deck;  // level by ammo id

    float fullHealth = 0;
    float health = 0;
    int rage = 0;
    std::vector<int> cardsLeft;
    int cardsReturned = 0;
    int missedTurns = 0;  // in a row
    bool mayBeLocked = false;
    int shotsFired = 0;

    std::optional<Time> readySince;
    Turn turn;
    bool forfeited = false;
    Json result;
    bool resultTaken = false;

    bool IsHuman() const { return !playerId.empty(); }
    // Cut to one decimal, as the game shows it: below 0.1 a tank is destroyed.
    float HealthPercent() const;
    bool IsDestroyed() const { return HealthPercent() == 0; }
    // A player id is a login credential, so to the opponent a fighter goes by the display id.
    const std::string& IdFor(const Fighter& reader) const { return &reader == this ? playerId : displayId; }
};

// Something hidden in a battlefield object, for whoever breaks it.
struct Gift {
    static constexpr int kNobody = 0;

    std::string name;
    float value = 0;
    std::optional<float> objectHealth = {};  // the lowest that was reported
    std::optional<int> wonByTeam = {};
    bool applied = false;
};

// One battle, from the match to the result. It lives in memory only.
struct Battle {
    std::string id;
    bool friendly = false;
    int arena = 1;
    int mapId = 0;
    std::array<Fighter, 2> fighters;  // teams 1 and 2
    std::map<int, Gift> gifts;        // by the object's index in the map
    Json botAmmo;

    Time matched;
    Phase phase = Phase::Loading;
    Time phaseBegan;
    Time deadline;
    Time nextReminder;
    int turn = 1;
    std::vector<float> heights;  // of the ground, as last agreed

    bool IsOnline() const { return fighters[0].IsHuman() && fighters[1].IsHuman(); }
    Fighter& Opponent(const Fighter& fighter) { return fighters[2 - fighter.team]; }
};

// Each player's latest battle, by player id.
using Battles = std::map<std::string, std::shared_ptr<Battle>>;

// A battle as one of its players sees it.
struct Seat {
    Battle& battle;
    Fighter& own;
    Fighter& other;

    // Whom this player's client means by an id.
    int TeamCalled(const std::string& id) const;
};

std::optional<Seat> SeatOf(World& world, const std::string& playerId);
// For requests that the client would repeat for ever: when the battle is gone, it is sent back to sign-in.
std::optional<Seat> SeatOrSignIn(const Request& request);

// "battle 7QF3XB0A9K2M", or "friendly battle ...", as the journal calls it.
std::string BattleName(const Battle& battle);

void EnterPhase(const World& world, Battle& battle, Phase phase, Duration allowed);
void Tell(World& world, const Fighter& fighter, std::string_view event, const Json& payload = Json::Object());
// Makes the client stop playing and ask for the result.
void CallEnd(World& world, const Fighter& fighter);
// Takes in a client's "BattleObjects". The first word on who broke an object stands.
void NoteObjects(const Seat& seat, const Json& objects);

}  // namespace server
