#pragma once

#include <vector>

#include "core/state/table_records.h"

class Json;

// The four tables of the "getEncLevelsComplete" answer. Each reader takes the whole answer.

// The rows of the compact level text and of both buildings, ordered by table name and then by level.
std::vector<C_Level> ParseLevelRows(const Json& answer);
std::vector<C_Arena> ParseArenas(const Json& answer);
std::vector<C_ArenaChest> ParseChestKinds(const Json& answer);
std::vector<C_MainQuestDetails> ParseMainQuests(const Json& answer);
