#pragma once

#include <vector>

struct C_PlayerAmmo;
struct Cache;

// A bot is armed to match the trophies of the player it meets.

// The ammo on offer, less what is too harsh for a beginner or too feeble for an expert.
std::vector<C_PlayerAmmo> ChooseBotAmmo(const std::vector<C_PlayerAmmo>& offered, int trophies);
// Ammo that is not light, medium or heavy keeps its level.
void DrawBotAmmoLevels(std::vector<C_PlayerAmmo>& ammo, int trophies, const Cache& tables);
