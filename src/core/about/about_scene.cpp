/*
 * Runs the credits: AboutScene leaves for the main menu by a timer or by input, both through
 * LoadMainScene, while CastTitle hides its rows and reveals them one by one.
 */
#include "core/about/about_scene.h"

#include "core/scene_names.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

void AboutScene::Launch() {
    Invoke("LoadMainScene", SceneDuration, &AboutScene::LoadMainScene);
}

void AboutScene::FrameStep() {
    if (Input::WentDown(Key::Escape) || Input::PointerWentDown()) LoadMainScene();
}

void AboutScene::LoadMainScene() {
    Scenes::Load(SceneName::MainMenu);
}

void CastTitle::Enabled() {
    // A reveal still under way from an earlier activation would otherwise show rows that the loop
    // below has just hidden.
    StopAllSequences();
    for (const auto& title : casts) title->SetActive(false);
    Start(ShowInTurn());
}

Sequence CastTitle::ShowInTurn() {
    constexpr float kStagger = 0.1f;
    for (const auto& title : casts) {
        title->SetActive(true);
        // With six rows, the last one appears about 0.5 seconds after the first.
        co_await Seconds(kStagger);
    }
}
