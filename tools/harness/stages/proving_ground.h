#pragma once

#include <optional>

#include "battle/field/controls/controls_layout.h"
#include "battle/flow/battle_records.h"
#include "engine/scene/object.h"

// Tanks and the player's controls on a loaded battlefield, with no turns and no clock: the phase is whatever it was
// last told.
class ProvingGround final : public Component {
public:
    // Adds it to the current scene.
    static ProvingGround& Open();

    // Team 1's tank is the player's own; there should be only one.
    static TankController& AddTank(int team, float x, int tankId = 1, int level = 1);
    void Begin(GameStatus phase);

    std::optional<BattleControls> controls;

    void FrameStep() override;

private:
    void Touched(Vec2 position, bool pressed);

    GameStatus phase_ = GameStatus::Loading;
};
