#pragma once

#include <array>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "progression/pass/pass_records.h"

class Animator;
class Button;
class Image;
class Label;

// The tile of one step's reward on one track of the pass. A tap claims it, or says why it cannot be claimed.
class BattlePassButton final : public Component {
public:
    // The tile keeps the reward, which belongs to the pass screen. The backgrounds are for premium tiles.
    void Initial(int passId, PassReward& passReward, bool isReady, bool isPremium, bool locked,
                 const Sprite& sprPremium = {}, const Sprite& sprPremiumAvatar = {});
    // Also plays the sound of claiming this kind of reward.
    bool IsClaimed() const;
    void Claim();
    void Ready();

    int GetPassId() const { return _passId; }
    int GetStepId() const { return _passReward->id; }
    DateTime GetUnlockTime() const { return _passReward->unlockTime; }

    Sprite sprAvatarCard;
    Ref<Button> button;
    Ref<Image> imgAvatar, imgBack;
    Ref<Animator> animator;
    std::array<Ref<Object>, 4> chestIcons;
    Ref<Label> txtName, txtCardCount;

private:
    void ShowReward();
    void Tap() const;

    int _passId = 0;
    PassReward* _passReward = nullptr;
    bool isPremium_ = false;
};
