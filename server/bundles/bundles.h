#pragma once

namespace server {

class Family;

// The bundles on show in the shop.
void AddBundles(Family& family);

}  // namespace server
