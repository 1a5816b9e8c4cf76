#pragma once

namespace server {

class Family;

// Choosing, dressing and upgrading tanks, and upgrading ammo.
void AddGarage(Family& family);

}  // namespace server
