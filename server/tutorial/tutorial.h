#pragma once

namespace server {

class Family;
class World;
struct Player;

// The tutorial. The client plays it and shows its rewards by itself; the server books the same ones, step by step.
void AddTutorial(Family& family);

// Grants what the player's current step gives, and moves on to the next.
void CompleteTutorialStep(World& world, Player& player);

}  // namespace server
