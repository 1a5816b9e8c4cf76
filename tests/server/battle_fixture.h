#pragma once

#include "tests/server/fixture.h"

namespace server {

inline const Json kJoin{{"Count", 0}, {"Deck", std::vector{5, 12}}};

// Has a bot matched, and starts the battle. Returns the match.
inline Json StartBotBattle(GameServer& server, FakeClient& client) {
    server.Settings().insideGame = true;
    Json match = client.Ask("JoinBattle", kJoin, "joinBattleComplete");
    client.Ask("ReadyForBattle", {}, "startBattle");
    return match;
}

inline Json ReportBotBattle(FakeClient& client, int health, int botHealth, const Json& objects = Json::Object()) {
    return client.Ask("AIHealthDone", {{"health", health}, {"AIhealth", botHealth}, {"BattleObjects", objects}},
                      "getGameResultComplete");
}

// A win with three stars in the first turn. Returns the result.
inline Json WinBotBattle(GameServer& server, FakeClient& client) {
    StartBotBattle(server, client);
    return ReportBotBattle(client, 1000, 0);
}

}  // namespace server
