#pragma once

// Sets up a new player's first battle, against a fixed bot. There is no account yet and no table has arrived, so it
// stands on the cache's built-in rows.
void InitialBattleData();
