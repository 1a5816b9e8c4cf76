#pragma once

// Reads the player's five switches from the device, and mutes what is switched off.
void LoadDataFromPlayerPrefs();
