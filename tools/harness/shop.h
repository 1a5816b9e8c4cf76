#pragma once

#include <string_view>

class Harness;
class Shop;

// The shop whose scene is up.
Shop& OpenShop();
// Taps the menu's shop button, and waits until the page is filled and its tiles have come in.
void EnterShop(Harness& game);
// Drags the shop's page until the object is near the middle of the screen, or the page ends.
void BrowseTo(Harness& game, std::string_view name);
// Taps a reveal, in any scene, until it has closed.
void TapThroughReveal(Harness& game);
