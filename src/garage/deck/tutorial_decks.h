#pragma once

#include <optional>
#include <vector>

#include "garage/ammo/ammo_records.h"

struct C_TankInfo;

// The tutorial lends the player fixed ammo and decks, and fights its battles without the server. At any other step
// these give nothing.
std::optional<std::vector<C_PlayerAmmo>> TutorialAmmo(int tutorialStep);
std::optional<std::vector<int>> TutorialDeck(int tutorialStep, int tankId);

bool HasScriptedBattle(int tutorialStep);
// Fills the shared battle data as if the server had matched the player with that step's bot.
void SetUpScriptedBattle(int tutorialStep, const C_TankInfo& tank);
