#pragma once

#include <optional>
#include <string>

#include "ui/text/language.h"

struct GameOptions {
    std::string server;                 // "host:port"
    std::optional<Languages> language;  // replaces the stored setting
    bool serverInside = false;          // the server is the one inside the game
};

// Gets the process ready to show any scene. The device's services must be open.
void PrepareGame(const GameOptions& options);
// The same, and asks for the first scene.
void StartGame(const GameOptions& options);
