#pragma once

#include <vector>

#include "engine/scene/object.h"

class Label;
class LineRenderer;
class TankController;

// Turns the player's drags and the aiming panel's taps into the own tank's aim. It binds the panel's buttons itself;
// the battle hands it the presses on the field that count as aiming.
class PlayerAim final : public Component {
public:
    // The pairs of angle and power that hit in the first battle; a drag that comes near one snaps to it.
    std::vector<Vec2> tutorialAims{{45, 65}, {39, 69},  {20, 85},  {55, 67}, {63, 75}, {35, 70}, {57, 71}, {68, 80},
                                   {30, 72}, {10, 110}, {79, 110}, {73, 90}, {25, 78}, {50, 67}, {16, 90}};
    float aimingTutorialAngleTelorance = 7;
    float aimingTutorialPowerTelorance = 8;

    Ref<Object> joystick;           // marks the anchor that a drag is measured from
    Ref<Object> joystickHandle;     // under the pointer
    Ref<LineRenderer> tether;       // between the two
    Ref<Label> txtAngle, txtPower;  // on the read-out at the tank

    void btnAngle_Click(int dAngle) { Nudge(dAngle, 0); }
    void btnPower_Click(int dPower) { Nudge(0, dPower); }
    // Every frame of a press, at a point in the world.
    void Drag(Vec2 point);
    // Ends the drag, if there is one, and fades its anchor out.
    void Release();
    // Writes the tank's aim into both read-outs.
    void ShowAim();
    // The first of the first battle's aims that lies within the tolerances of (angle, power); none when no aim does.
    const Vec2* TutorialAimNear(Vec2 aim) const;

    void Launch() override;

private:
    void Nudge(int dAngle, int dPower);
    void PlaceAnchor(const TankController& tank, Vec2 point);
    void MoveHandle(Vec2 point);
    void SnapToTutorialAim(TankController& tank);
    void PlayOnAnchor(std::string_view state);

    bool isMouseDown_ = false;
    Vec2 anchor_;
};
