#pragma once

#include "engine/core/callback.h"
#include "engine/scene/object.h"

class Animator;
class Label;

// One item of a bundle: a heap with a counter that runs up, a chest, or a covered tank. A tap sends it off; a tank
// takes one more, which uncovers it.
class BundleItem final : public Component {
public:
    Ref<Label> textMesh;
    Ref<Animator> animator;
    Ref<Object> particle;
    Ref<Object> TankRandomObject;  // the cover
    Ref<Object> TankLocation;

    // Runs once the item has gone.
    Callback<> LastClick;

    // A tank id of 0 for anything but a tank.
    void Init(int value, int tankLevel, int tankId);
    void Click();

private:
    Sequence CountUp(int value);
    void ShowTank();
    void Hide();

    int _tankId = 0;
    int _tankLevel = 0;
    int clickCount = 0;
};
