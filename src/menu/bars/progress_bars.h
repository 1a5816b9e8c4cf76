#pragma once

#include "engine/scene/object.h"

class Image;
class Label;

// Bars that their owner steers by setting `Value` and `Max`. "menu/bars/bars_layout.h" builds them.

// A value and, beside it, what the next level adds.
class TwoPartBarController final : public Component {
public:
    float Max = 0;
    float Value = 0;
    float NextLevelValue = 0;  // 0 when there is no next level
    bool ShowMax = false;
    bool centerText = false;  // the splitter stays in the middle, with the value before it
    float textCenterAnchore = 32;
    float minimumSplitterPosition = 0;

    Ref<Image> Bar1;
    Ref<Image> Bar2;  // behind the first
    Ref<Label> txtValue;
    Ref<Label> txtIncreament;
    Ref<Object> splitRT;

    void FrameStep() override;

private:
    void PlaceSplitter(bool grows);
};

// A plain bar that changes colour when it is full.
class TwoColorBar final : public Component {
public:
    float Max = 0;
    float Value = 0;
    bool ShowMax = false;
    bool limitValue = true;

    Ref<Image> Bar1;
    Ref<Image> Bar2;
    Ref<Label> txtValue;

    void FrameStep() override;
};

// A count towards a target, with a ready look once it is reached: cards towards a level, wins towards a quest.
class UpgradeBar final : public Component {
public:
    float Max = 0;
    float Value = 0;
    bool ShowMax = false;
    bool limitValue = true;

    Ref<Object> objLevelupOn;
    Ref<Object> objLevelupOff;
    Ref<Image> Bar1;
    Ref<Image> Bar2;  // in place of the first when the target is reached
    Ref<Label> txtValue;

    void Initialize(float value, float max);
    void FrameStep() override;

private:
    void Draw();
};
