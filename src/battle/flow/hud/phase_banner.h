#pragma once

#include "engine/scene/component.h"

enum class GameStatus;

// Announces the Move and Target phases, and the first and the last turn. The banners take themselves away.
class GameModeDisplayer final : public Component {
public:
    Ref<Object> txtModeMove, txtModeTarget;  // the captions under the timer
    Ref<Object> objBar;
    Ref<Object> objStart, objMove, objTarget, objLastChance;

    void SetMode(GameStatus gameMode, int turnNumber);

    void Setup() override;
};
