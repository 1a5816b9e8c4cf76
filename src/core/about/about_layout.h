#pragma once

class Object;

// "AboutScene"
void BuildAboutScene(Object& scene);

// Fills a page of the main menu.
void BuildCoffeeShopPage(Object& page);
