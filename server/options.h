#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "server/core/time.h"

namespace server {

enum class Severity {
    Warning,  // a client sent something that was dropped
    Error,    // the server itself failed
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
    int majorVersion = 2011;  // a client older than this is told to update

    std::function<Time()> clock = {};                                 // unset: the system clock
    std::optional<std::uint64_t> seed = {};                           // unset: the system's entropy
    std::function<void(Severity, const std::string& line)> log = {};  // unset: standard error
};

}  // namespace server
