#pragma once

class CardUpdaterController;
class Object;

void BuildDialogBuyAmmo(Object& root);
// The level-up reveal, hidden. Every scene that opens "DialogBuyAmmo" needs one.
CardUpdaterController& AddAmmoReveal(Object& scene);
