#pragma once

class Json;

namespace server {

class Family;
class World;
struct Player;

// Three gifts a day, taken in order with a wait between them.
void AddDailyGifts(Family& family);

void WriteDailyGifts(World& world, const Player& player, Json& answer);

}  // namespace server
