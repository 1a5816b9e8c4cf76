/*
 * Builds the sign-in scene and ties its widgets to the SignIn component. The stored language is
 * applied first, then come the long-lived objects, music and dialogs, and last the splash screen
 * with its loading panel. SignIn uses its references without checking them, so each has to be set
 * here.
 */
#include "core/sign_in/sign_in_layout.h"

#include "core/connection/connection_layout.h"
#include "core/protocol/client.h"
#include "core/sign_in/games_account_manager.h"
#include "core/sign_in/sign_in.h"
#include "core/start/cross_fade.h"
#include "core/start/start_layout.h"
#include "core/state/unsaved_settings.h"
#include "msg/sign_in.h"
#include "ui/ads/video_layout.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/downloads/image_download_manager.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_layout.h"
#include "ui/text/toast_layout.h"

namespace {

void AddLoadingPanel(Object& screen, SignIn& signIn) {
    // Starts hidden and is shown through LoadingCanvas when loading begins.
    Object& panel = kit::Page(screen, "LoadingCanvas").Hidden();
    kit::Animate(panel, kit::FadeIn(panel));
    const auto bar = AddLoadingBar(panel);
    // The tip and the download text share this place, and SignIn hides the download text in its
    // Setup.
    constexpr kit::Place kLine{0, 98, 1100, 44, Anchor::Bottom};
    signIn.LoadingCanvas = panel;
    signIn.LoadingBar = bar.fill;
    signIn.txtLoadingPercent = bar.text;
    signIn.txtTip = kit::Title(panel, kLine);
    signIn.txtDownloading = kit::Title(panel, kLine, msg::Downloading);
}

}  // namespace

void AddLongLivedObjects(Object& scene) {
    // OpenSocket looks this object up by name, so the two strings must stay the same.
    AddConnectionOverlay(scene, scene.AddChild("SignalRConnection").Add<SignalRConnectionController>());
    Instantiate(BuildMessageManager, scene);
    AddSoundManagers(scene);
    scene.AddChild("ImageDownloadManager").Add<ImageDownloadManager>();
    Instantiate(BuildVideoAds, scene);
    scene.AddChild("GooglePlayManager").Add<GooglePlayManager>();
    scene.AddChild("UnsavedSettings").Add<UnsavedSettings>();
}

void BuildSignInScene(Object& scene) {
    SignIn::ApplyStoredLanguage();
    AddLongLivedObjects(scene);
    AddMusic(scene, "musicSignIn");
    AddDialogManager(scene);

    auto& signIn = scene.AddChild("SignIn").Add<SignIn>();
    // Replaces the default of 10, so the first half of the bar takes about one second.
    signIn.fakeTime = 1;
    signIn.crossFade = AddCrossFade(scene);
    Object& screen = kit::Screen(scene, "Splash");
    AddKeyArt(screen);
    AddLoadingPanel(screen, signIn);
}
