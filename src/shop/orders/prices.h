#pragma once

#include "core/enums.h"
#include "ui/dialogs/dialog.h"

struct C_ChestContent;
struct ShopStuffItem;

inline constexpr int kShopChestOffset = 2;  // shop chest 1 is the third kind of chest

bool IsBoost(ShopStuffType kind);

// What a chest offer holds in the player's arena; null when the table lacks it.
const C_ChestContent* ChestContentOf(const ShopStuffItem& offer);
// What the offer costs after its discount. A chest's list price is that of the player's arena.
int PriceOf(const ShopStuffItem& offer);

// Only metal and gems can run short.
bool CanAfford(ResourceType unit, int price);
// The number, or "Free" where the unit is no currency. It is red while the wallet is short.
void ShowPrice(Label& label, ResourceType unit, int price);

// Says so when the wallet is short, and tells whether it covers the price.
bool CheckWallet(ResourceType unit, int price);
// The same, and points a short player to where more can be had.
bool CheckWalletOrAdvise(ResourceType unit, int price);
// Checks the gems, then asks whether to spend them.
void ConfirmGems(int price, DialogAction onYes);

void SetWallet(int metal, int gems);
void AddMetal(int amount);
