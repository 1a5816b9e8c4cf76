#pragma once

#include <functional>
#include <optional>
#include <string>

// A player id belongs to the server that made it. Each server has a share of the stored settings for its id and what
// the game keeps of that account (platform::Settings): the server inside the game the built-in share, any other the
// share of its address.

// A server's address as its share is named: "HOST:PORT" in lower case, with "localhost", "localhost.", "::1" and
// "[::1]" written "127.0.0.1", as they reach the same server. Any other address is its own, 127.0.0.2 too.
std::string AddressOfServer(const std::string& address);
// The share of the server at that address. A share that an earlier version kept for another way of writing
// 127.0.0.1 is still found, when it holds a player and the share of "127.0.0.1" does not.
std::string ShareOf(const std::string& address);

// Plays on that server from now on: sign-in opens the socket there, and its share of the settings is the one in use.
void PlayOn(const std::string& address);

// What the server inside the game has, as its data folder tells before it starts.
struct BuiltInServerRecord {
    bool knowsId = false;  // its database has the account of the id asked about
    bool lost = false;     // its database is gone, or empty
    std::string address;   // "127.0.0.1:PORT" of its last run; "" when it never ran
};

// Whose the settings are that the device kept in its own file before each server had a share: the share of the
// server they came from, when that is sure. `tablesFrom` is the address of the server whose tables the device kept,
// "" when it kept none. Nothing is sure of an id that the built-in server's database does not know while it holds its
// accounts, or of one whose server the tables do not name.
std::optional<std::string> OwnerOfOldSettings(bool holdsId, const BuiltInServerRecord& builtIn,
                                              const std::string& tablesFrom);

// Moves those settings into the share of their server. Settings whose server cannot be told stay where they are, and
// no server's clearing reaches them. `ask` tells what the built-in server has of the id kept the old way.
void MoveOldSettings(const std::function<BuiltInServerRecord(const std::string& id)>& ask);
