#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/journal.h"
#include "server/core/time.h"

namespace server {

using net::Severity;

// A battle against a bot that a test or a developer asks for: on this map, and with this hand as the player's deck,
// whether the player owns its ammo or not and whatever the tank's payload.
struct StagedBattle {
    int map = 0;
    std::vector<int> hand = {};
};

// How one server is set up. Only the assets folder has to be given.
struct Options {
    std::filesystem::path dataFolder = {};    // holds the database; empty keeps it in memory
    std::filesystem::path assetsFolder = {};  // holds tables/ and served/
    std::string publicAddress = {};           // where clients fetch served/ from, such as "http://127.0.0.1:3000"

    bool insideGame =
        false;  // one player and nobody to wait for: bots come at once, and computer players fill the lists
    bool premiumPass = true;  // every account has the premium track of the battle pass
    bool maintenance = false;
    int majorVersion = 2011;                        // a client older than this is told to update
    std::optional<StagedBattle> stagedBattle = {};  // every battle against a bot is this one

    std::function<Time()> clock = {};        // unset: the system clock
    std::optional<std::uint64_t> seed = {};  // unset: the system's entropy
    net::Journal::Sink log = {};             // unset: standard error, as a service manager's journal reads it
};

}  // namespace server
