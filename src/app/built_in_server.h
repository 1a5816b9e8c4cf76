#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "net/journal.h"

// The server inside the game as the game's start finds it, before that server starts.

// Moves the settings that the device kept the old way into the share of the server they came from, asking the data
// folder of the server inside the game what it knows of them.
void PlaceOldSettings(const std::filesystem::path& serverFolder);

// A database that is gone or empty while the device holds a player id that this server may have made: starting would
// make a new database that does not know the player, and the player would be cleared as a stranger. The id is kept
// instead, and putting the file back brings the player back.
class LostDatabase : public std::runtime_error {
public:
    LostDatabase(const std::filesystem::path& database, const std::filesystem::path& keptIn);
};

// Throws LostDatabase in that case.
void CheckGameDatabase(const std::filesystem::path& serverFolder);

// Where the journal of the server inside the game goes: the game's log. What players and battles do stays off the
// terminal; what the server refuses or survives shows there as a warning or an error.
void LogServerLine(net::Severity severity, const std::string& line);
