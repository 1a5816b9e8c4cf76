/*
 * Lets a caller put tanks and the real battle controls on a field and switch the phase by hand.
 * Open creates the component and ties touches to it; AddTank must then supply a team 1 tank before
 * Begin, which dereferences the player's own tank. The phase stored by Begin decides which input
 * counts: the joystick while moving, aiming touches while targeting.
 */
#include "tools/harness/stages/proving_ground.h"

#include "battle/field/controls/aiming_panel.h"
#include "battle/field/controls/move_joystick.h"
#include "battle/field/controls/player_aim.h"
#include "battle/field/controls/touch_surface.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/field/tank/tank_layout.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/shot/muzzle_flash.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"

ProvingGround& ProvingGround::Open() {
    return Instantiate<ProvingGround>([](Object& root) {
        auto& ground = root.Add<ProvingGround>();
        ground.controls.emplace(BuildBattleControls(root));
        ground.controls->touchController.touchAction.Bind(&ground, &ProvingGround::Touched);
    });
}

TankController& ProvingGround::AddTank(int team, float x, int tankId, int level) {
    auto& tank = Instantiate<TankController>(BattleTank(tankId, level), {x, 0});
    tank.ID = "team" + std::to_string(team);
    tank.Team = team;
    // Any team but 1 is a bot and an enemy, and so gets no aim assist.
    tank.IsBot = tank.isEnemy = team != 1;
    tank.SetHealth(tank.MaxHealth);
    tank.SetOil(tank.MaxOil);
    if (!tank.IsBot) AddAimAssist(tank);
    TerrainManager::tanks.emplace_back(tank);
    tank.Init(MuzzleFlashes());
    return tank;
}

void ProvingGround::Begin(GameStatus phase) {
    phase_ = phase;
    for (const auto& tank : TerrainManager::tanks) {
        tank->SetGameStatus(phase);
        // Only a Move phase opens a new turn for the tanks; going on to Target stays within the
        // same one.
        if (phase == GameStatus::Move) tank->NextTurn();
    }

    TankController& own = *TankController::Own();
    const bool aiming = phase == GameStatus::Target;
    phase == GameStatus::Move ? controls->moveJoystick.Show() : controls->moveJoystick.Hide();
    aiming ? controls->aimingPanel.Show() : controls->aimingPanel.Hide();
    aiming ? own.ShowIndicator() : own.HideIndicator();
    // The tank may have driven since the last phase, so the power and angle display is put at its
    // present place on the screen.
    controls->powerAngleAnimator.object().SetPosition(WorldToScreen(own.Position()));
    controls->powerAngleAnimator.SetBool("Show", aiming);
    controls->aim.ShowAim();
    if (aiming) own.SetAngle(own.Angle());
}

// Polled each frame: a joystick at rest actively stops the tank, and outside Move the joystick is
// not read.
void ProvingGround::FrameStep() {
    if (phase_ != GameStatus::Move) return;
    switch (controls->moveJoystick.direction) {
        using enum MoveJoystick::MoveJoystickDirection;
        case Left: return TankController::Own()->MoveLeft();
        case Right: return TankController::Own()->MoveRight();
        case None: return TankController::Own()->StopMove();
    }
}

void ProvingGround::Touched(Vec2 position, bool pressed) {
    // The touch controller is told of every touch, whatever the phase; the phase is checked only
    // afterwards.
    const auto point = controls->touchController.FieldPoint(position, pressed);
    if (!point || phase_ != GameStatus::Target) return;
    pressed ? controls->aim.Drag(*point) : controls->aim.Release();
}
