#pragma once

#include "engine/core/callback.h"

class Object;

// "AboutScene"
void BuildAboutScene(Object& scene);

// Fills a page of the main menu. Its back button calls `showMainMenu`.
void BuildCoffeeShopPage(Object& page, Callback<> showMainMenu);
