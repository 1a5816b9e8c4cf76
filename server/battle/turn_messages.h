#pragma once

#include "server/battle/battle.h"

// What the online referee tells one player when a barrier opens. Each can be sent again.
namespace server {

void SendPositions(World& world, const Battle& battle, const Fighter& reader);
void SendAims(World& world, const Battle& battle, const Fighter& reader);
void SendHealths(World& world, const Battle& battle, const Fighter& reader);
void SendNextTurn(World& world, const Battle& battle, const Fighter& reader);
void SendBrokenObject(World& world, const Battle& battle, const Fighter& reader, int index);

}  // namespace server
