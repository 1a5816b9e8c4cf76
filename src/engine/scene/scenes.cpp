/*
 * Keeps the scene layouts by name and a queue of requested loads, which `CarryOutLoads` works
 * through in order. A request only joins the queue; the caller follows it through the shared
 * `SceneLoad`, whose progress and flags are updated here.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/restart.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

namespace Scenes {
namespace {

std::map<std::string, Template, std::less<>> layouts;
std::vector<std::shared_ptr<SceneLoad>> waiting;
std::string current;

// The registered layouts stay, so scenes can be loaded again after a restart.
const ResetOnRestart reset([] {
    waiting.clear();
    current.clear();
});

std::shared_ptr<SceneLoad> Queue(SceneLoad request) {
    auto load = std::make_shared<SceneLoad>(std::move(request));
    if (!Exists(load->name)) {
        Log::Error("there is no scene '{}'", load->name);
        // An unknown name leaves the queue as it was, and the load handed back never becomes done.
        return load;
    }
    if (!load->additive) waiting.clear();
    return waiting.emplace_back(std::move(load));
}

void Activate(SceneLoad& load) {
    Object& root = load.additive ? World::AddScene(load.name) : World::ReplaceScene(load.name);
    if (!load.additive) current = load.name;
    Log::Guard(load.name, [&] { Lifecycle::Build(root, layouts.at(load.name)); });
    load.progress = 1;
    load.isDone = true;
}

}  // namespace

void Register(std::string name, Template layout) {
    layouts[std::move(name)] = std::move(layout);
}

bool Exists(std::string_view name) {
    return layouts.contains(name);
}

std::shared_ptr<SceneLoad> Load(std::string name) {
    return Queue({.name = std::move(name)});
}

std::shared_ptr<SceneLoad> LoadHeld(std::string name) {
    return Queue({.name = std::move(name), .allowSceneActivation = false});
}

std::shared_ptr<SceneLoad> LoadAdditive(std::string name) {
    return Queue({.name = std::move(name), .additive = true});
}

const std::string& Current() {
    return current;
}

void CarryOutLoads() {
    // Loads that a new scene asks for wait for the next frame, and all wait behind a held one.
    for (const auto& load : std::vector(waiting)) {
        // The loop runs over a copy. If a scene calls `Load` while it is being built, the queue is
        // emptied, the front no longer matches and the rest of the copy is dropped.
        if (waiting.empty() || waiting.front() != load) return;
        load->progress = SceneLoad::kReady;
        if (!load->allowSceneActivation) return;
        // Taken off before the scene is built, as building may itself change the queue.
        waiting.erase(waiting.begin());
        Activate(*load);
    }
}

}  // namespace Scenes
