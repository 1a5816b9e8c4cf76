#pragma once

#include <string>

#include "core/enums.h"
#include "ui/kit/place.h"
#include "ui/kit/theme.h"

class OfferTile;
class ShopButton;
class ShopChestButton;
class ShopStuffCard;
class ShopStuffVideoButton;

inline constexpr Vec2 kOfferTileSize{300, 310};
inline constexpr Vec2 kPriceTileSize{300, 256};

ShopStuffCard& AddOfferCard(Object& parent, kit::Place place);

// Gives an offer's tile, on an object of its own, its look. It reads "coming soon" until it is filled.
void DressOfferTile(OfferTile& tile, Tone tone);
void DressVideoTile(ShopStuffVideoButton& tile);

// Packs and chests are numbered from 1, the smallest.
ShopButton& AddGemPack(Object& shelf, int number);
ShopButton& AddMetalPack(Object& shelf, int number);
ShopChestButton& AddChestTile(Object& shelf, int number);

void BuildBundleTile(Object& root);
// The poster is 16 narrower and lower than the tile.
void BuildOccasionTile(Object& root, Vec2 size);
