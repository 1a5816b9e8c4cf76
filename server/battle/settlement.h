#pragma once

#include "server/battle/battle.h"

namespace server {

// Ends a running battle on the healths as they stand, books what each human has won or lost, and keeps their results.
void Settle(World& world, Battle& battle);

// The player loses as if destroyed, and the opponent is told. After the result it costs nothing.
void Forfeit(World& world, const Seat& seat);

void HandOverResult(World& world, Fighter& fighter);

}  // namespace server
