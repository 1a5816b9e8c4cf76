#pragma once

#include "engine/core/callback.h"
#include "shop/reveals/reward_templates.h"

class Animator;
class ChestItemController;

// Shows one reward as a card over the whole screen, until a tap. The card counts up from what the player has now, so
// show it before granting the reward.
class CardDisplayer final : public Component {
public:
    static inline Ref<CardDisplayer> instance;

    Ref<Animator> animator;
    Ref<Object> CardLocation;
    RewardTemplates cards;

    // Runs after the tap that dismisses the card.
    Callback<> LastClick;

    void Init() { instance = this; }
    // The id is that of the ammo, tank or avatar; the count is of cards, metal or gems.
    void Show(int id, int count, ShopStuffType kind);
    void Click();
    void Close();

    void FrameStep() override;

private:
    Ref<ChestItemController> item;
    bool acceptsTaps_ = false;
};
