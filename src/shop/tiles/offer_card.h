#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/object.h"

class Animator;
class Image;
class Label;
class UpgradeBar;
struct ShopStuffItem;

// The picture of what an offer gives: a framed card for ammo, the goods themselves for anything else.
class ShopStuffCard final : public Component {
public:
    Ref<Animator> animator;
    Ref<Image> imgGoods;
    Ref<Image> imgCardBack;
    Ref<Image> imgAmmoIcon;
    Ref<Label> txtCount;

    void Init(const ShopStuffItem& data);
    void Claim();
    // Turns the card on its edge, runs the action, and turns it back.
    void Flip(Callback<> endFlipAction);

    // The clip's event.
    void _EndFlip() { flipAction(); }

private:
    Callback<> flipAction;
};

// Empty for a kind that has no name, and for an ammo or a chest that the tables lack.
std::string OfferName(const ShopStuffItem& offer);
// The player's cards of an ammo, against those that its next level takes.
void ShowCardProgress(UpgradeBar& bar, int ammoId);
