#pragma once

#include <string>

#include "engine/scene/object.h"

// The root of a background scene, the object "BattleBack". The scene is 1360 wide around the middle of its bottom edge.
class battleBackground final : public Component {
public:
    static inline Ref<battleBackground> instance;

    void Setup() override { instance = this; }
    // Centres it on a battlefield of that width, scales it to match and shows it.
    void FitTo(int mapWidth);
};

// The tutorial's training camp is arena 0 wherever arenas are drawn.
inline constexpr int kTutorialArena = 0;

// The arena that the current battle is shown in: the training camp during the tutorial, else `BackgroundId`, or
// the first arena when the server names one that is not there.
int ShownArena();
// The name of one of an arena's own sprites: "ground", "outline", "grass", "backdrop".
std::string ArenaSprite(int arena, std::string_view name);
// The scene to load additively for an arena: "battleSceneBack3", "battleSceneBackTutorial".
std::string BackgroundSceneName(int arena);
