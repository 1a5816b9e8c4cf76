#pragma once

#include "engine/scene/component.h"

class Animator;
class Label;

// The armoured doors that close over the main menu while a battle is being found, with a tip to read meanwhile. Once
// shown they outlive the menu, so that the battle can open them.
class DoorCanvaseController final : public Component {
public:
    // The doors that have been shown, if they still exist.
    static inline Ref<DoorCanvaseController> instance;

    Ref<Label> txtTips;
    Ref<Animator> anim;
    bool isClosed = false;  // or closing

    // They meet 0.7 seconds later. The caller plays the sounds.
    void Close(bool isFirendly);
    void Open();
    void Disable();
    void ChangeTipText();

private:
    void Launch() override;
    void FrameStep() override;

    float t = 0;  // since the tip last changed by itself
};
