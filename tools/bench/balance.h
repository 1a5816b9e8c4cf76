#pragma once

#include <string>
#include <vector>

// Fires the ammo of these ids, or of all, with the server's table at level 1, and prints what the enemy loses to a good
// and to a rough aim on level ground, over hills and at close quarters.
void PrintBalance(const std::vector<std::string>& ammoIds);
