/*
 * Runs the loading bar and hands over to the next scene. Timed steps fill the first half of the
 * bar, and the real progress of the scene load fills the second. Each frame checks whether the
 * tables are complete, and the first time they are, the load sequence starts and ends in the
 * cross-fade.
 */
#include "core/sign_in/sign_in.h"

#include <fmt/core.h>

#include "core/start/cross_fade.h"
#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "platform/services.h"

namespace {

constexpr float kFakeStep = 0.15f;
constexpr float kFakeShare = 0.5f;  // of the bar; the scene's load fills the rest
constexpr float kPauseBeforeLoad = 0.1f;

void StoreMajorVersion() {
    platform::Device().settings.SetInt(PlayerPrefKeys::VersionMajor, SharedInfo::settings.MajorVersion);
}

}  // namespace

void SignIn::LoadNextScene() {
    LoadingCanvas->SetActive(true);
    Poll("GetVersion", &SignIn::GetVersion);
    // With fakeTime 1 the calls fall at 0, 0.15 and so on up to 0.9. These seven steps add up to
    // 1.05, which FakeValue clamps to 1, so the bar stops at exactly half.
    for (float time = 0; time < fakeTime; time += kFakeStep) Invoke("FakeValue", time, &SignIn::FakeValue);
}

void SignIn::FakeValue() {
    // Counted during a download too, although the bar is then left alone.
    fakeValue += kFakeStep;
    const bool downloading = txtDownloading->object().IsActive();
    if (!downloading) ShowProgress(Clamp01(fakeValue / fakeTime) * kFakeShare);
}

void SignIn::ShowProgress(float share) {
    LoadingBar->fillAmount = share;
    txtLoadingPercent->text = fmt::format("{}%", ToInt(share * 100));
}

void SignIn::FrameStep() {
    if (halted_ || cacheLoaded || !HasAllTables()) return;
    // Set before the sequence starts, or the next frame would start a second one.
    cacheLoaded = true;
    StoreMajorVersion();
    Start(LoadAsync());
}

Sequence SignIn::LoadAsync() {
    co_await Seconds(fakeTime + kPauseBeforeLoad);
    ao = Scenes::LoadHeld(sceneNameToLoad);
    while (true) {
        // Maps the load's progress onto the second half: 0 shows 50%, 0.5 shows 75%.
        ShowProgress(Lerp(kFakeShare, 1.f, ao->progress));
        if (ao->progress >= SceneLoad::kReady) break;
        co_await NextFrame();
    }
    // Only now do the stored tables count as those of this version.
    platform::Device().settings.SetInt(PlayerPrefKeys::VersionMinor, SharedInfo::settings.MinorVersion);
    StoreMajorVersion();
    crossFade->ao = ao;
    crossFade->DoCrossFadeToScene();
}
