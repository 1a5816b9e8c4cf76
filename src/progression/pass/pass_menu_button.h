#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

class Animator;
class Image;
class Label;

// What the main menu's pass button shows: the rewards that wait, the stars toward the next step and, once the player
// has caught up with the season, the time until there is more.
class BattlePassMenuButton final : public Component {
public:
    static inline Ref<BattlePassMenuButton> instance;

    // Shows the cached seasons at once, or counts up to them from what was last shown.
    void Refresh();
    void Animate();

    Ref<Image> bar;
    Ref<Label> txtNotificationCount, txtBarValue, txtUnlockTime;
    Ref<Animator> animator;

private:
    static constexpr float maxT = 1;

    void Setup() override;
    void FrameStep() override;
    void Disabled() override;

    Sequence CountUp(int oldStars, int newStars, int newCount);
    void UpdateBar(int stars);
    void ShowCount(int count);
    void ShowEnded();
    void ShowTimeLeft();

    float t = maxT;
    bool updateTime = false;
    DateTime timer;
    bool countingUp_ = false;
};
