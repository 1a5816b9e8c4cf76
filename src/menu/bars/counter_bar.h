#pragma once

#include "engine/scene/object.h"

class Animator;
class Image;
class Label;

// A bar with a "value/max" text that counts its way to each new value: the counters of the resource bar, and the rage
// bar in battle.
class StorageBarController final : public Component {
public:
    // Shows the value without counting up to it.
    void SetValues(int value);

    void Launch() override;
    void FrameStep() override;

    int Min = 0;
    int Max = 100;
    int Value = 27;
    bool Unlimited = false;   // the text has no "/max"
    bool MinusMin = false;    // the text counts from `Min`
    bool TextBlink = false;   // the text's animator runs while the bar is full
    bool checkLimit = false;  // `Value` is held at `Max`
    // Glides by the share `lerpTime` each frame, instead of counting for half a second.
    bool differentBarAnimation = false;
    float lerpTime = 0;

    // When not set, these are the children named "Bar" and "Text".
    Ref<Image> Bar;
    Ref<Label> text;

private:
    void CountOn();
    void Glide();
    void Draw(float fill);
    void WriteText();
    void Blink();
    float FillAt(float value) const;

    Color defaultColor;
    Ref<Animator> anim;
    float displayedValue = -1;
    int oldMax = -1;
    float fa = -1;  // the fill last drawn
};
