#pragma once

#include <string>

struct C_Quest;

// What a daily quest asks for, and its title. Both are empty for a type of quest that this build does not know.
std::string QuestRowText(const C_Quest& quest);
std::string QuestTitle(const C_Quest& quest);
const char* QuestIconName(const C_Quest& quest);
