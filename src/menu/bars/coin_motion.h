#pragma once

#include "engine/animation/ease.h"
#include "engine/animation/path.h"
#include "engine/scene/object.h"

// Flies copies of one icon along curved paths to a counter. `AddCoinMotion` makes one.
class CoinMotion final : public Component {
public:
    Template icon;
    Ref<Object> start;  // its own object when not set
    Ref<Object> startRect;
    bool StartTargetIsTectTransform = false;  // start from `startRect`
    Ref<Object> UItarget;
    Ease easeType = Ease::OutQuad;
    PathType pathType = PathType::CatmullRom;
    float duration = 2;
    int startTelorence = 100;
    int endTelorence = 100;

    void Collect(int count);
    void Collect(float eachDelay, int count);
    Sequence Collect(int count, float delay);
    void CollectToRectTransform(int count, Ref<Object> target);
    void move();
};
