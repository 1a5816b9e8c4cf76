#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/shot/game_bullet.h"
#include "garage/ammo/ammo_records.h"
#include "garage/tanks/tank_records.h"

// A deck is the ammo id of each slot in turn. It is stored as text: "5 10 12 -1 -1".
inline constexpr int kEmptySlot = -1;

// An ammo that a deck may be made of.
struct DeckAmmo {
    int id = 0;
    int weight = 0;
};

std::string DeckText(const std::vector<int>& ids);
// The ids up to the first part that is no number.
std::vector<int> ReadDeck(std::string_view text);

// Every slot of the tank holds one of the owned ammo, and together they are within its payload.
bool ValidateDeck(std::string_view text, const C_TankInfo& tank, const std::vector<DeckAmmo>& owned);

// Takes as many of the lightest ammo as fit, then trades them for heavier ones while the budget allows.
std::vector<int> FillDeck(const std::vector<DeckAmmo>& candidates, int slotCount, int budget);

// The first valid one of the texts, or else a deck filled from the owned ammo.
std::vector<int> ChooseDeck(const std::vector<std::string>& texts, const C_TankInfo& tank,
                            const std::vector<DeckAmmo>& owned);

// What each slot gets of a deck: repeats are dropped, and an ammo that is not owned or does not fit leaves a gap.
std::vector<int> PlaceDeck(const std::vector<int>& ids, const C_TankInfo& tank, const std::vector<DeckAmmo>& owned);
