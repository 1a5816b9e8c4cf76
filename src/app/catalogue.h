#pragma once

#include <string_view>
#include <vector>

// Registers every scene and every dialog of the game under its name.
void RegisterCatalogue();
// The names of the dialogs, in the catalogue's order.
std::vector<std::string_view> DialogNames();
