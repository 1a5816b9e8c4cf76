#pragma once

class Object;

// "ShopScene": a bazaar stall at dusk.
void BuildShopScene(Object& scene);
