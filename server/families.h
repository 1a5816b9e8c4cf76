#pragma once

namespace server {

class Family;

// Signs up every family of messages.
void AddFamilies(Family& family);

}  // namespace server
