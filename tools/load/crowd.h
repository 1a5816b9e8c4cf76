#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "tools/load/seed.h"

namespace load {

// What the simulated players saw, in milliseconds from a request's first copy to its answer.
struct Tally {
    std::vector<double> answers;  // pings among them
    std::vector<double> pings;
    std::map<std::string, std::vector<double>> byRequest;
    int connected = 0;
    int neverConnected = 0;
    std::map<std::string, int> failures;  // why they never connected
    int dropped = 0;
    int missing = 0;             // requests still unanswered at the end
    int lostPings = 0;           // pings left unanswered for 5 s, and sent again
    int battles = 0;             // fought to their result
    int battlesWithPlayers = 0;  // begun: two who searched at once are matched with each other

    void Add(const Tally& other);
};

struct CrowdOptions {
    std::string server;               // "127.0.0.1:PORT"
    std::chrono::seconds length{60};  // after the last one has arrived
    double arrivalsPerSecond = 50;
    int threads = 4;
    int battlerEvery = 10;  // one player in so many plays battles
};

// Signs in one simulated game for each of the players, as the game does, and keeps them busy for the length of the
// run; then stops asking anything new, waits a little for what is still unanswered, and hangs up.
Tally RunCrowd(const std::vector<StoredPlayer>& players, const CrowdOptions& options);

}  // namespace load
