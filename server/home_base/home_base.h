#pragma once

namespace server {

class Family;

// Collecting the metal that the home base has produced.
void AddHomeBase(Family& family);

}  // namespace server
