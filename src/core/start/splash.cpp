/*
 * Opens the game by loading the sign-in scene, either behind a bar that follows the load's
 * progress or after a logo.
 */
#include "core/start/splash.h"

#include "core/scene_names.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"

namespace {
// In seconds, so the bar is updated at most about 100 times a second.
constexpr float kBarRefresh = 0.01f;
constexpr float kLogoSeconds = 2;
}  // namespace

Sequence SplashScreen::LoadSignIn() {
    co_await Seconds(kBarRefresh);
    const auto ao = Scenes::Load(SceneName::SignIn);
    while (!ao->isDone) {
        LoadingBar->fillAmount = ao->progress;
        co_await Seconds(kBarRefresh);
    }
}

void LogoScene::Launch() {
    Invoke("NextScene", kLogoSeconds, &LogoScene::NextScene);
}

void LogoScene::NextScene() {
    Scenes::Load(SceneName::SignIn);
}
