#pragma once

namespace server {

class Family;

// The shop's page and every order on it, gift codes and occasion packs.
void AddShop(Family& family);

}  // namespace server
