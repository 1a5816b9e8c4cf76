/*
 * Shows the current aim as padded numbers and passes button taps on as steps of -1 or 1. The panel
 * never changes the aim itself: listeners to its callbacks do that and report back through
 * ChangeAim.
 */
#include "battle/field/controls/aiming_panel.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "tutorial/tutorial_manager.h"

std::string AimReadout(float value) {
    const int whole = ToInt(std::round(value));
    // The minus sign counts towards the width, so negative numbers need 4 to keep three digits.
    return fmt::format("{:0{}}", whole, whole < 0 ? 4 : 3);
}

void AimingControll::Setup() {
    instance = this;
    const auto bind = [this](Button& button, void (AimingControll::*click)(int), int by) {
        button.onClick.Add(this, [=, this] {
            // In the first battle taps count only during the aiming lesson.
            if (!TutorialManager::IsFirstBattle() || TutorialManager::IsAt(moment::AimingLesson)) (this->*click)(by);
        });
    };
    bind(*btnAngle1, &AimingControll::BtnAngle_Click, -1);
    bind(*btnAngle2, &AimingControll::BtnAngle_Click, 1);
    bind(*btnPower1, &AimingControll::BtnPower_Click, -1);
    bind(*btnPower2, &AimingControll::BtnPower_Click, 1);
}

void AimingControll::Show() {
    animator->SetBool("Show", true);
}

void AimingControll::Hide() {
    animator->SetBool("Show", false);
}

void AimingControll::SetInteractable(bool interactable) {
    for (const auto& button : {btnAngle1, btnAngle2, btnPower1, btnPower2}) button->interactable = interactable;
}

void AimingControll::ChangeAim(float angle, float power) {
    // Both values start at 0, matching the text the layout gives the labels.
    if (angle == angle_ && power == power_) return;
    angle_ = angle;
    power_ = power;
    txtAngle->text = AimReadout(angle);
    txtPower->text = AimReadout(power);
}
