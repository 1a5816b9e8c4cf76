#pragma once

#include <set>
#include <string>

#include "server/options.h"

namespace server {

class Family;

// Signs up every family of messages.
void AddFamilies(Family& family);
// The events that they handle, for whatever goes through every one of them.
std::set<std::string> HandledEvents(const Options& options);

}  // namespace server
