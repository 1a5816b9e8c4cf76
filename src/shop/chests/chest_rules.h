#pragma once

#include <string>

#include "shop/chests/chest_records.h"

struct C_ChestContent;

// The price of a chest that has not begun to unlock. The fraction of an hour counts here, though not in the wait.
int GemsToOpenAtOnce(ChestType kind);
// In whole hours; none for a kind that the table lacks.
Duration UnlockDuration(ChestType kind);

// What a chest may hold, as its dialogs word it: "x3" is certain, "%20" a chance and "5-7" a range.
struct ChestOdds {
    std::string metal;
    std::string cards;
    std::string common;
    std::string rare;
    std::string scarce;
    std::string tank;
};

ChestOdds OddsOf(const C_ChestContent& content);
ChestOdds OddsOf(const C_ChestPreview& preview);
// A chest that the game fills itself holds no chances: every figure is what it gives. A new kind is one card.
ChestOdds OddsOf(const C_ChestDetail& reward);
