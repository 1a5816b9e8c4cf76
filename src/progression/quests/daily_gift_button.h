#pragma once

#include <optional>

#include "engine/core/callback.h"
#include "engine/scene/object.h"
#include "progression/quests/quest_records.h"
#include "ui/rewards/credits.h"

class Animator;
class Button;
class Image;
class Label;

// One of the day's three gifts, which open one after another: claimed, counting down, ready, or still to come.
class DailyGiftButton final : public Component {
public:
    static constexpr std::chrono::hours kWait{4};
    // The animator's trigger for each `DailyGiftType`.
    static constexpr std::array kIconTriggers{"ShowAmmo1",   "ShowAmmo2",     "ShowAmmo3",
                                              "ShowGemIcon", "ShowMetalIcon", "ShowCoinIcon"};

    // A step without a gift is hidden.
    void Init(const std::optional<C_DailyGift>& data, int currentStep, DateTime openTime);
    void SetStep(int currentStep);
    void btn_Click();
    // The claim has been sent: the gift flies to its counter. An ammo gift waits for the server, and gives nothing.
    std::optional<OwedReward> CollectResources();
    void _Claim_SFX();

    int Id = 0;
    Callback<int> Click;

    Ref<Button> btn;
    Ref<Label> txtValue, txtTimer;
    Ref<Image> timerPlate;
    Ref<Animator> animator;
    Ref<Object> CoinPosition;

private:
    static constexpr float kCheckSeconds = 1;

    void Setup() override;
    void FrameStep() override;
    void ShowStep(int currentStep, const std::string& laterText);
    void ShowTimer(std::string text);
    void CheckOpenTime();

    C_DailyGift _data;
    DateTime giftOpenTime;
    int _currentStep = 0;
    float timerValue = kCheckSeconds;
    bool isCollecting = false;
    bool lastIsCollecting = true;
};
