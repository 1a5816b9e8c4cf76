#pragma once

#include "battle/field/battlefield.h"
#include "battle/flow/battle_records.h"

class BattleTouchController;
class Button;
class Label;
class TankController;

// The weapon bench: one tank on level ground, with no turns. A starts aiming and Z fires the chosen ammo.
class _PARTICLE_ final : public Component {
public:
    void SetGameModeToTarget();

    Battlefield field;
    Ref<BattleTouchController> touchController;
    Ref<TankController> _player;
    Ref<Object> joystick, joystickHandle;
    Ref<Button> btn1, btn2;
    Ref<Label> txtAmmoId;
    int ammoId = 0;

    void Setup() override;
    void Launch() override;
    void FrameStep() override;

private:
    void ChooseAmmo(int step);
    void Touched(Vec2 position, bool pressed);
    void Drag(Vec2 point);
    void PlayOnRing(std::string_view state);

    GameStatus _gameStatus = GameStatus::Loading;
    bool isMouseDown = false;
    Vec2 lastMousePos;  // the middle of the ring
};
