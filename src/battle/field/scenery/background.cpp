/*
 * Picks the arena in which a battle is shown, builds the names of its scene and sprites, and fits
 * the loaded background to the width of the map.
 */
#include "battle/field/scenery/background.h"

#include <fmt/core.h>

#include "core/state/shared_info.h"
#include "engine/scene/scenes.h"
#include "tutorial/tutorial_manager.h"

void battleBackground::FitTo(int mapWidth) {
    // Halved as an integer, so an odd width of 1361 puts the middle at 680.
    const int middle = mapWidth / 2;
    object().SetPosition({static_cast<float>(middle), 0});
    object().Scaled(static_cast<float>(mapWidth) / kCanvasSize.x).SetActive(true);
}

int ShownArena() {
    if (!TutorialManager::IsOver()) return kTutorialArena;
    const int id = SharedInfo::battleData.BackgroundId;
    return id >= 1 && Scenes::Exists(BackgroundSceneName(id)) ? id : 1;
}

std::string ArenaSprite(int arena, std::string_view name) {
    return fmt::format("arena{}/{}", arena, name);
}

std::string BackgroundSceneName(int arena) {
    return "battleSceneBack" + (arena == kTutorialArena ? "Tutorial" : std::to_string(arena));
}
