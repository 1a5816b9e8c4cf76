#pragma once

class Harness;

// Gives the stored player the chests of that many wins, without the battles. The menu shows them at its next load.
void WinChests(Harness& game, int wins);
