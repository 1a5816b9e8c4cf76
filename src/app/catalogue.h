#pragma once

// Registers every scene and every dialog of the game under its name.
void RegisterCatalogue();
