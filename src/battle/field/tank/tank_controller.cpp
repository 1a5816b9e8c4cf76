/*
 * Prepares a tank for battle and keeps its looks and footing current. Init colours it, readies its
 * gun and hooks up its breaking stages, Launch fills its health, and the frame steps refresh what
 * depends on level, terrain and tilt.
 */
#include "battle/field/tank/tank_controller.h"

#include "battle/field/controls/aim_assist.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/shot/muzzle_flash.h"
#include "engine/core/lists.h"
#include "engine/render/image.h"

namespace {

constexpr Vec2 kArrowOffset{0, 90};
constexpr Color kOwnArrow{0, 1, 0, 1};
constexpr Color kEnemyArrow{1, 0, 0, 1};
constexpr Color kAllyArrow{0, 0, 1, 1};
constexpr Color kLightOff{0, 0, 0, 1};

}  // namespace

TankController* TankController::Own() {
    // Takes the first tank that no bot drives, skipping empty slots; null if there is none.
    const auto* own = FindIf(TerrainManager::tanks, [](const auto& tank) { return tank && !tank->IsBot; });
    return own ? own->get() : nullptr;
}

void TankController::Init(std::span<const Template> muzzleTemplates) {
    // This tank gets no gun setup or colours here, and LateFrameStep leaves its cannons alone too.
    if (TankId != kDravokTankId) {
        PrepareGun(muzzleTemplates);
        tankLight->color = kLightOff;
        if (tankParts) tankParts->color = TankColor::Blue;
        sprTankArrow->color = !IsBot ? kOwnArrow : isEnemy ? kEnemyArrow : kAllyArrow;
    }

    InBattleTankPartController::Stages stages;
    for (int stage = 0; stage < kDestructionStages; ++stage) {
        // The stage is captured by value, so each callback keeps its own number after the loop.
        stages[stage].Bind(this, [this, stage] { DestroyTankParts(stage); });
    }
    // A tank built without its part set still drives, fires and blows up; it only has nothing to draw it breaking.
    if (tankParts) tankParts->Initial(std::move(stages));
    SetAbsoluteOnGround();
}

void TankController::PrepareGun(std::span<const Template> muzzleTemplates) {
    // Flashes keep their own size, whatever the tank's.
    const Vec2 scale = muzzleLocation->WorldScale();
    // Cancels the inherited scale, given that the muzzle's own is 1: under a hull at 0.5 it
    // becomes 2.
    muzzleLocation->scale = {1 / scale.x, 1 / scale.y};
    for (const Template& flash : muzzleTemplates) {
        muzzles.emplace_back(Instantiate<MuzzleFlashController>(flash, *muzzleLocation));
    }

    objCannon2->SetPosition(objCannon1->Position());
    isReverse = Team == 2;
    if (isReverse) {
        // Mirrors the aim for the second team, so 30 degrees becomes 150.
        angle_ = 180 - angle_;
        ReverseTank();
    }
}

void TankController::Launch() {
    if (aimAssist) aimAssist->Initial(Color{});
    health_ = MaxHealth;
    SetOnGround();
}

void TankController::FrameStep() {
    ShowDamageMultiplier();
    // The terrain may still be empty at Launch, so the tank is set down once more when it has
    // vertices.
    if (!isOnGround_ && !TerrainManager::vertices.empty()) {
        SetOnGround();
        isOnGround_ = true;
    }
    if (!IsBot) SwellEngine();
    // Cleared every frame, so driving has to set it again to keep it true.
    isMoving_ = false;
    // Two tank levels share one look: 1 and 2 give 1, 3 and 4 give 2.
    if (tankParts) tankParts->level = (TankLevel + 1) / 2;
}

// Late, because this frame's driving and recoil have tilted the hull by then.
void TankController::LateFrameStep() {
    Object& overhead = *sprTankArrow->object().parent();
    // Keeps the arrow upright while the hull tilts.
    overhead.SetRotation(0);
    overhead.SetPosition(Position() + kArrowOffset);
    if (TankId != kDravokTankId) TurnCannons();
}
