#pragma once

// Loads the sign-in scene again. The long-lived objects stay, and the socket is replaced.
void RestartSignIn();

// Destroys everything in every scene, and the long-lived objects too. Sign-in brings new ones.
void DestroyAllObjects();

// Removes the scenery that a battle has left behind.
void DestroyBattleBackGrounds();
