#pragma once

#include <filesystem>
#include <vector>

#include "tools/load/seed.h"

namespace load {

// Times each family of requests that a player sends, on the server's own thread as it were, against the stored
// players: the processor time of the handler with its transaction and of the encoding of its answers.
void TimeFamilies(const std::filesystem::path& dataFolder, const std::filesystem::path& assets,
                  const std::vector<StoredPlayer>& players);

}  // namespace load
