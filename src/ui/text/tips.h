#pragma once

#include <string>

// One of the hints that fill a wait, drawn at random.
std::string RandomTip();
