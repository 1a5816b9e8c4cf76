#pragma once

#include <memory>
#include <string>

#include "engine/scene/object.h"

// A scene on its way in. While `allowSceneActivation` is off it waits at progress 0.9.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    std::string name;
    bool additive = false;
    bool allowSceneActivation = true;
    float progress = 0;
    bool isDone = false;
};

// Loads scenes by name. A load happens at the start of a later frame, even if whoever asked for it is gone by then.
namespace Scenes {

void Register(std::string name, Template layout);
bool Exists(std::string_view name);

// Replaces the current scene, and discards any load still waiting.
std::shared_ptr<SceneLoad> Load(std::string name);
// The same, but held until its activation is allowed.
std::shared_ptr<SceneLoad> LoadHeld(std::string name);
// Adds a scene to the current one. It goes when that one does.
std::shared_ptr<SceneLoad> LoadAdditive(std::string name);

const std::string& Current();

// For the world's loop.
void CarryOutLoads();

}  // namespace Scenes
