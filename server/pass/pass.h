#pragma once

namespace server {

class Family;

// The battle pass: stars from battles, and the rewards of the running season and the one before.
void AddPass(Family& family);

}  // namespace server
