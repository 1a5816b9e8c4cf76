#pragma once

#include <vector>

struct C_PlayerAmmo;
struct GameBullet;

// A card as the bot weighs it.
struct BotAmmo {
    int id = 0;
    int weight = 0;
};

// What the bot may put in its deck: the ammo it owns and knows how to use, and more against a strong enemy.
std::vector<BotAmmo> BotAmmoPool(const std::vector<GameBullet>& catalogue, const std::vector<C_PlayerAmmo>& owned,
                                 int enemyTrophy);

// Takes as many cards as fit, lightest first, then trades them for heavier ones while the payload allows.
std::vector<BotAmmo> FillDeck(const std::vector<BotAmmo>& ammoList, int tankDeckCount, int tankPayload);
