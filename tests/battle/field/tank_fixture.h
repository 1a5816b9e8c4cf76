#pragma once

#include "battle/field/tank/tank_controller.h"
#include "tests/support/battlefield.h"
#include "tools/harness/stages/proving_ground.h"

// The player's tank and an enemy on level ground, with the controls, at the start of a Move phase.
class TankTest : public BattlefieldTest {
protected:
    static constexpr float kStart = 400;

    void SetUp() override {
        StageBattlefield();
        ground = ProvingGround::Open();
        own = ProvingGround::AddTank(1, kStart);
        enemy = ProvingGround::AddTank(2, 1200);
        own->SetEnemy(*enemy);
        enemy->SetEnemy(*own);
        ground->Begin(GameStatus::Move);
        game.Wait(0.5f);
    }

    // Tilts the ground about the own tank's start; it rises to the right.
    void TiltGround(float degrees) {
        HeightLine& line = TerrainManager::vertices;
        for (std::size_t i = 1; i + 1 < line.size(); ++i) {
            line[i].y = kFlatHeight + (line[i].x - kStart) * std::tan(degrees * kRadiansPerDegree);
        }
    }

    // Holds the stick that far from its middle.
    void Steer(float dx, float seconds) { game.Hold(kJoystickPlace + Vec2{dx, 0}, seconds); }

    Ref<ProvingGround> ground;
    Ref<TankController> own;
    Ref<TankController> enemy;
};
