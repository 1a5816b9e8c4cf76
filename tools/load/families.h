#pragma once

#include <filesystem>
#include <vector>

#include "tools/load/seed.h"

namespace load {

// Times every family of requests that the server handles, on the server's own thread as it were, against the stored
// players, each with a payload that does what a player does with it: the wall clock's and the processor's time of the
// handler with its transaction and of the encoding of its answers. Names any event that it does not send.
void TimeFamilies(const std::filesystem::path& dataFolder, const std::filesystem::path& assets,
                  const std::vector<StoredPlayer>& players);

}  // namespace load
