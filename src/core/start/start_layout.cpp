/*
 * Builds the opening screens and the cross-fade overlay from kit parts. The functions add children
 * to the object they are given, and the larger ones are made of the smaller: BuildSplashScene
 * calls AddKeyArt, which begins with AddSunset. What a caller must move or fill later is returned.
 */
#include "core/start/start_layout.h"

#include "core/start/cross_fade.h"
#include "core/start/splash.h"
#include "engine/particles/particle_system.h"
#include "msg/sign_in.h"
#include "ui/kit/kit.h"

namespace {

// The alpha goes from 0 up to 1 and back to 0 over a particle's life, so that embers fade in and
// out instead of popping.
void AddEmbers(Object& screen) {
    kit::Box(screen, "embers", {0, -260})
        .Add<ParticleSystem>(ParticleSettings{.sprite = "fx/dot",
                                              .blend = Blend::Additive,
                                              .rate = 14,
                                              .loop = true,
                                              .lifetime = {2, 4},
                                              .speed = {50, 130},
                                              .size = {4, 10},
                                              .shape = EmitterShape::Box,
                                              .extent = {1300, 160},
                                              .direction = 75,
                                              .spread = 40,
                                              .startColors = {palette::Yellow, palette::Orange},
                                              .alphaOverLife = {0, 1, 1, 0},
                                              .space = ParticleSpace::Local});
}

// A drawing that moves in the key art. Its pivot goes to the position.
Object& AddActor(Object& screen, const Sprite& sprite, Vec2 position) {
    return kit::Picture(screen, sprite, {position.x, position.y}).object();
}

}  // namespace

// Emblem and title are children of one box, so animating the returned object moves both together.
Object& AddLogo(Object& parent, Vec2 position) {
    Object& logo = kit::Box(parent, "splashLogo", {position.x, position.y});
    kit::Picture(logo, "splash/logo");
    Label& name = kit::Title(logo, {0, -31, 470, 130}, msg::GameName, 74);
    name.color = palette::Yellow;
    name.shadowOffset = {0, -0.07f};
    name.shadowColor = palette::Ink;
    return logo;
}

void AddSunset(Object& screen) {
    kit::Page(screen, "keyArt").Add<Image>(Sprite("splash/duel"));
    Object& hero = AddActor(screen, "splash/hero", {-390, -60});
    kit::Animate(hero, kit::Bob(hero, {0, 2}, 0.3f));
    AddEmbers(screen);
}

// Includes the whole of AddSunset. Calling both on one screen would add the backdrop, the hero and
// the embers twice.
void AddKeyArt(Object& screen) {
    AddSunset(screen);
    Object& blast = AddActor(screen, "splash/blast", {240, -70});
    kit::Animate(blast, kit::Pulse(blast, 0.04f, 0.7f));
    Object& rival = AddActor(screen, "splash/rival", {490, -40});
    kit::Animate(rival, kit::Sway(rival, 2.5f, 1.1f));
    Object& logo = AddLogo(screen, {0, 245});
    kit::Animate(logo, kit::Bob(logo, {0, 5}, 2.8f));
}

kit::BarParts AddLoadingBar(Object& screen) {
    const auto bar = kit::Bar(screen, Tone::Gold, {0, 48, 720, 42, Anchor::Bottom});
    // Starts empty; LoadSignIn later copies the load's progress into this same fill.
    bar.fill.fillAmount = 0;
    return bar;
}

// The picture gets no sprite here, and SceneCrossFade does nothing per frame until it has one. The
// overlay therefore waits until DoCrossFadeToScene is called, and `ao` must be set by then,
// because the capture releases that load.
SceneCrossFade& AddCrossFade(Object& scene) {
    Object& screen = kit::Screen(scene, "CrossFade", layer::CrossFade);
    auto& crossFade = screen.Add<SceneCrossFade>();
    crossFade.picture = kit::Page(screen, "lastPicture").Add<Image>();
    crossFade.fadeTime = 0.8f;
    return crossFade;
}

void BuildSplashScene(Object& scene) {
    Object& screen = kit::Screen(scene, "Splash");
    AddKeyArt(screen);
    // The right side of an assignment is evaluated first, so the bar exists before the
    // SplashScreen that drives it is added.
    screen.Add<SplashScreen>().LoadingBar = AddLoadingBar(screen).fill;
}
