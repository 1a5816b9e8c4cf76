#pragma once

#include <vector>

#include "engine/scene/object.h"

class Image;

// The row of dots that flows out of the player's muzzle along the first stretch of the shot's path.
class AimAssist final : public Component {
public:
    Template sprTemplate;
    float mul = 1;                // seconds of flight between two dots, and of one flowing cycle
    float GravityScale = 0.073f;  // divides the launch force into a speed
    float maxDistance = 425;
    std::vector<Ref<Image>> dots;

    void Initial(Color color);
    void SetAimInfo(float angle, float power);
    void Show() { show_ = true; }
    void Hide() { show_ = false; }

    void LateFrameStep() override;

private:
    void PlaceDots();

    Color color_;
    float angle_ = 0;
    float power_ = 0;
    float alpha_ = 0;
    float scroll_ = 0;
    bool show_ = false;
};
