#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Animator;
class Button;
class Label;

// An angle or a power as the read-outs show it: "015", "110", "-001".
std::string AimReadout(float value);

// The panel that shows the angle and the power, with buttons that step each by one.
class AimingControll final : public Component {
public:
    static inline Ref<AimingControll> instance;

    Callback<int> BtnAngleClick;
    Callback<int> BtnPowerClick;
    Ref<Animator> animator;
    Ref<Button> btnAngle1, btnAngle2;  // less and more
    Ref<Button> btnPower1, btnPower2;
    Ref<Label> txtAngle, txtPower;

    void Show();
    void Hide();
    void Enable() { SetInteractable(true); }
    void Disable() { SetInteractable(false); }
    void ChangeAim(float angle, float power);
    void BtnAngle_Click(int def) { BtnAngleClick(def); }
    void BtnPower_Click(int def) { BtnPowerClick(def); }

    void Setup() override;

private:
    void SetInteractable(bool interactable);

    float angle_ = 0;
    float power_ = 0;
};
