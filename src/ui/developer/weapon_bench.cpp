/*
 * Runs a battlefield with a single tank that is set up by hand instead of by a battle. `Launch`
 * loads the ground and readies the tank, the arrows choose the ammo, and touches aim it. Touches
 * count only after `SetGameModeToTarget` has put the bench into the `Target` state. A drag moves
 * the ring's handle and turns the pull from the ring's middle into the tank's angle and power.
 */
#include "ui/developer/weapon_bench.h"

#include "battle/field/controls/touch_surface.h"
#include "battle/field/scenery/background.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/shot/projectile.h"
#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "tutorial/tutorial_manager.h"

namespace {

constexpr int kLevelMap = 41;
constexpr int kArena = 1;
constexpr int kHighestBenchAmmo = 100;  // the developers' test stream, past every card
constexpr float kFullPowerDrag = 256;
// The tutorial lets nobody aim here.

float MaxPower() {
    return static_cast<float>(SharedInfo::settings.MaxTankPower);
}

}  // namespace

void _PARTICLE_::Setup() {
    btn1->onClick.Add(this, [this] { ChooseAmmo(-1); });
    btn2->onClick.Add(this, [this] { ChooseAmmo(1); });
    touchController->touchAction.Bind(this, &_PARTICLE_::Touched);
}

void _PARTICLE_::Launch() {
    // These go into the shared battle data before the field is loaded, as the loading call is
    // handed nothing but the field.
    SharedInfo::battleData.MapId = kLevelMap;
    SharedInfo::battleData.BackgroundId = kArena;
    SharedInfo::battleData.battleObjectGifts.clear();
    LoadBattlefield(field);
    Scenes::LoadAdditive(BackgroundSceneName(kArena));
    Shellik::ResetForBattle();

    _player->MaxHealth = 1000;
    _player->SetHealth(_player->MaxHealth);
    _player->Team = 1;
    _player->SetOil(100);
    _player->TankLevel = 1;
    _player->Damage = 1;
    TerrainManager::tanks = {_player};
    _player->Init({});
}

void _PARTICLE_::FrameStep() {
    if (Input::WentDown(Key{'a'})) SetGameModeToTarget();
    if (Input::WentDown(Key{'z'})) _player->Shot(ammoId, 1);
}

void _PARTICLE_::SetGameModeToTarget() {
    _player->ShowIndicator();
    _gameStatus = GameStatus::Target;
    _player->SetGameStatus(_gameStatus);
}

void _PARTICLE_::ChooseAmmo(int step) {
    // The choice stops at both ends and does not wrap round: at 0 the left arrow leaves it at 0.
    ammoId = std::clamp(ammoId + step, 0, kHighestBenchAmmo);
    txtAmmoId->text = std::to_string(ammoId);
}

void _PARTICLE_::Touched(Vec2 position, bool pressed) {
    const auto point = touchController->FieldPoint(position, pressed);
    if (!point || _gameStatus != GameStatus::Target || TutorialManager::IsAt(moment::CardLesson)) return;
    if (pressed) return Drag(*point);
    // Only a release that ends a drag fades the ring out; one without a drag finds the flag
    // already clear.
    if (std::exchange(isMouseDown, false)) PlayOnRing("FadeOut");
}

void _PARTICLE_::Drag(Vec2 point) {
    if (!std::exchange(isMouseDown, true)) {
        // The ring's middle is set back from the finger, against the aim, by the present power. At
        // half power that is 128 units, so the first pull gives the same angle and power again and
        // the aim does not jump.
        lastMousePos = point - Vec2::FromDegrees(_player->Angle()) * (_player->Power() / MaxPower() * kFullPowerDrag);
        joystick->SetPosition(lastMousePos);
        PlayOnRing("FadeIn");
    }
    if (_player->Lock_Target()) return;
    const Vec2 pull = point - lastMousePos;
    joystickHandle->SetPosition(point);
    _player->SetAngle(pull.Degrees());
    // A pull of 192 is 0.75 of the full 256, so a maximum of 100 gives 75. Longer pulls stay at
    // the maximum, and fractions are dropped.
    _player->SetPower(std::trunc(std::min(pull.Length() / kFullPowerDrag, 1.f) * MaxPower()));
}

void _PARTICLE_::PlayOnRing(std::string_view state) {
    if (joystick->IsActive()) joystick->Require<Animator>().Play(state);
}
