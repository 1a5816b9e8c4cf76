#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Animator;
class Button;
class Image;
class Label;
struct BattlePass;
struct PassReward;

// One step of a season that is on the screen. It has a free reward, and may have a premium one.
struct PassStep {
    const BattlePass* season = nullptr;
    PassReward* free = nullptr;
    PassReward* premium = nullptr;
};

// The stretch of the pass from one step to the next: the step's number, the stars gathered along it and, right after
// the last step reached, the offer to buy it.
class BattlePassBar final : public Component {
public:
    // Only the current season has a buy action.
    void Initial(const PassStep& step, float width, bool lastStep, int passStars, Callback<int /*step*/> clickAction);
    // Nothing is left that the player may take.
    bool IsClaimed() const;
    int GetStepId() const;

    void CheckClaimed();
    void ChangeValue(int value);
    void Complete();
    void ReadyForClaim();
    void ReadyForBuy();

    Ref<Animator> animator;
    Ref<Image> bar;
    Ref<Button> btnBuy;
    Ref<Object> objClaimed, objReady, objBarBack;
    Ref<Label> txtStep, txtValue, txtPrice;

private:
    void BtnBuy_Click() { _click(GetStepId()); }

    PassStep step_;
    Callback<int> _click;
    bool isLastStep = false;
};
