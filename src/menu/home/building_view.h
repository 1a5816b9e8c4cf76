#pragma once

#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "engine/ui/pointer.h"

class Animator;
class Label;
class WaveController;

// A piece of a building that only some levels have.
class LevelupPartController final : public Component {
public:
    std::vector<bool> showLevels;  // entry 0 is level 0

    void ReDraw(int level);
};

// Shows one of its objects for each level, from level 1.
class BuildingLevelupNumber final : public Component {
public:
    std::vector<Ref<Object>> numbers;

    void SetNumber(int level);
};

// A building of the home base as the player sees and taps it: its pieces for the level, the gauge of the metal that
// waits in it, and the bustle of a production boost.
class LevelUpController final : public PointerHandler {
public:
    std::vector<Ref<LevelupPartController>> parts;
    Ref<WaveController> CollectorFill;
    Ref<Object> collectorLight;
    Ref<Label> txtBoostTime;
    std::vector<Ref<Animator>> boostAnimators;
    std::vector<Ref<Object>> boostObjects;
    Callback<> OnClick;
    int level = 0;

    // For looking a building over: shows `TestLevel`, whatever the player has.
    bool testMode = false;
    int TestLevel = 0;
    int MaxLevel = 5;

    void SetLevel(int newLevel);
    void SetCollector(int value, int max);
    void SetBoostTime(DateTime endTime) { boostEndTime = endTime; }
    // Flies more icons to the wallet the fuller the storage was.
    void Collect(float fraction, ResourceType resource);
    void HideUpdateComplete();

    void Click(const PointerEvent&) override { OnClick(); }

private:
    void Launch() override { DrawParts(); }
    void FrameStep() override;

    void DrawParts();
    void ShowBoost(bool boosted);

    DateTime boostEndTime;
    float updateInterval = 0;
    bool lastBoostEnabled = false;
};

// The short countdown over a building that the tutorial has the player put up.
class UpdateTime final : public Component {
public:
    static constexpr float kSeconds = 3;

    Ref<Label> txtTimer;

    void Show(Callback<> doneAction);
    // Its animation calls this at its end.
    void _HideEvent();

private:
    void FrameStep() override;

    DateTime updateTime;
    Callback<> _doneAction;
};
