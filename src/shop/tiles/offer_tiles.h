#pragma once

#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/object.h"
#include "shop/catalogue/shop_records.h"

class Animator;
class Button;
class Dialog;
class Label;
class ShopStuffCard;
class UpgradeBar;

// A tile of the day's offers. It never spends anything: it hands a tap on, and is told what came of it.
class OfferTile : public Component {
public:
    using ClickAction = Callback<const ShopStuffItem&>;

    Ref<Animator> animator;
    Ref<Button> button;
    Ref<ShopStuffCard> ssCard;
    Ref<UpgradeBar> ammoBar;
    Ref<Label> txtName, txtPrice, txtCount, txtDiscount, txtXPLevelRequire;
    Ref<Label> txtCardRems;
    Ref<Object> objDiscount, objEmpty;

    void Hide();
    void NormalShow();
    // Hides the tile, and brings it in after the delay.
    void NewShowAnimation(float delay);
    // It unfolds from its edge, and folds away again.
    void OpenAnimation();
    void CloseAnimation();

protected:
    // Shows the lock when the player's level is too low, and tells whether the tile is open.
    bool Unlock(int xpLevelRequire);
    void Present(const ShopStuffItem& offer);
    void ShowRemaining(int left, int of);
    void SetClaimed(bool claimed);
    virtual void Tap() = 0;

private:
    void Setup() override;
    void LateFrameStep() override;

    bool open_ = false;
    ResourceType priceUnit_ = ResourceType::Free;
    int _price = 0;
};

// A single offer: the free one, the chance pack or the boost.
class ShopStuffButton final : public OfferTile {
public:
    void Init(const ShopStuffItem& data, ClickAction click, int xpLevelRequire);
    void Complete();

private:
    void Tap() override;

    ShopStuffItem _data;
    ClickAction Click;
};

// A chain of three ammo offers, of which one is on sale at a time.
class ShopStuffPack final : public OfferTile {
public:
    static constexpr int kLength = 3;

    std::vector<ShopStuffItem> data;
    int defaultIndex = 0;  // the offer on sale

    // A shorter chain leaves the tile unavailable.
    void Init(const std::vector<ShopStuffItem>& chain, ClickAction click, int xpLevelRequire);
    // Each does nothing for an offer of another chain. `Complete` reveals the bought cards.
    void Complete(const ShopStuffItem& item);
    void SkipCard(const ShopStuffItem& item);

private:
    void Tap() override;
    bool IsOnSale(const ShopStuffItem& item) const;
    void ShowCurrent();

    ClickAction Click;
};

// The packs that rewarded videos earn.
class ShopStuffVideoButton final : public OfferTile {
public:
    static constexpr int kStock = 2;

    Ref<Label> remainingTime;

    void Init(std::vector<ShopVideoPack> packs, DateTime nextPackTime, int xpLevelRequire);

private:
    void Tap() override;
    void FrameStep() override;
    void Collect(Dialog& dialog);

    std::vector<ShopVideoPack> data;  // those still to be claimed
    DateTime newVideoAvailableTime;
};
