/*
 * Wires the panel's buttons once in `Init`, then polls the four toggles every frame to drive and
 * aim the current tank. Firing, exploding and the frame step each check for a tank first, as none
 * is made until an arrow is pressed.
 */
#include "ui/developer/tank_tester.h"

#include "battle/field/tank/tank_controller.h"
#include "battle/shot/muzzle_flash.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

namespace {

constexpr Vec2 kTestPlace{580, 257};
constexpr int kTeam = 1;

void Equip(TankController& tank) {
    tank.ID = std::to_string(kTeam);
    tank.Team = kTeam;
    tank.MaxHealth = 1000;
    tank.SetHealth(tank.MaxHealth);
    tank.MaxOil = 100;
    tank.Damage = 100;
    tank.IsBot = true;
    tank.TankLevel = 1;
    tank.ETFuel = 10;
    tank.Speed = 500;
    tank.MaxDegress = 75;
    tank.trophy = 757;
    tank.ammoShopLevel = 1;
    tank.Init(MuzzleFlashes());
}

}  // namespace

void TankTester::Init() {
    btnPrevTank->onClick.Add(this, [this] { ChangeTank(-1); });
    btnNextTank->onClick.Add(this, [this] { ChangeTank(1); });
    btnFire->onClick.Add(this, &TankTester::Fire);
    btnDestroy->onClick.Add(this, [this] {
        if (tank) tank->Explode();
    });
    Pair(*tglLeft, *tglRight);
    Pair(*tglRotLeft, *tglRotRight);
}

// Switching either on switches the other off.
void TankTester::Pair(Toggle& one, Toggle& other) {
    // `on` is the new state of the switched toggle. Switching it off hands the other its own
    // present state, so nothing else changes.
    one.onChanged.Add(this, [&other](bool on) { other.SetOn(other.IsOn() && !on); });
    other.onChanged.Add(this, [&one](bool on) { one.SetOn(one.IsOn() && !on); });
}

void TankTester::ChangeTank(int step) {
    if (allTanks.empty()) return;
    // Adding the count keeps the remainder from going negative: with 5 tanks, index 0 and step -1
    // give (0 - 1 + 5) % 5 = 4.
    _tankIndex = (_tankIndex + step + Count(allTanks)) % Count(allTanks);
    txtTankIndex->text = std::to_string(_tankIndex);
    txtTankName->text = allTanks[_tankIndex].name;
    if (tank) tank->object().Destroy();
    tank = Instantiate<TankController>(allTanks[_tankIndex].layout, kTestPlace);
    Equip(*tank);
}

void TankTester::Fire() {
    // Without a parsed number nothing is fired.
    if (const auto ammoId = ParseInt(inpAmmoIndex->Text()); ammoId && tank) tank->Shot(*ammoId, 1);
}

void TankTester::FrameStep() {
    if (!tank) return;
    if (tglLeft->IsOn()) {
        tank->MoveLeft();
    } else if (tglRight->IsOn()) {
        tank->MoveRight();
    } else {
        tank->StopMove();
    }
    // One degree per frame, so the turning speed follows the frame rate.
    if (tglRotLeft->IsOn()) tank->SetAngle(tank->Angle() - 1);
    if (tglRotRight->IsOn()) tank->SetAngle(tank->Angle() + 1);
}
