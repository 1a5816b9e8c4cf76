/*
 * Builds the scenery for showing a tank: a lit podium, and around it a full-screen stage for
 * reveals. `AddRevealStage` places the backdrop, rays, podium, flash, confetti and hint under one
 * root and hands back references to them, so the result is usable only while those objects live.
 * `RevealStage::Opening` then describes the timed clip that moves these parts around one moment,
 * the climax. Confetti neither starts by itself nor is played by that clip, so the user of the
 * stage sets it off through the `confetti` reference.
 */
#include "garage/tanks/stage_layout.h"

#include "engine/particles/particle_system.h"
#include "msg/common.h"
#include "ui/kit/kit.h"
#include "ui/sound/sfx_manager.h"

namespace {

// One burst of 70 pieces at time 0, with no steady rate. Drag slows the pieces and gravity pulls
// them down until the last are gone after 2.4 seconds.
ParticleSettings Confetti() {
    return {.sprite = "fx/confetti",
            .bursts = {{0, 70}},
            .lifetime = {1.4f, 2.4f},
            .speed = {350, 950},
            .size = {12, 22},
            .rotation = {0, 360},
            .spin = {-400, 400},
            .spread = 150,
            .gravity = {0, -520},
            .drag = 1.2f,
            .startColors = {palette::Yellow, palette::Sky, palette::Coral, palette::Lime, palette::Lilac},
            .playOnStart = false};
}

// A steady, looping emitter, unlike the confetti. Each star grows from nothing and shrinks back to
// nothing, so none pops in or out, and local space keeps the stars with the podium when it moves.
ParticleSettings Twinkles(Color light) {
    return {.sprite = "fx/star",
            .rate = 6,
            .loop = true,
            .lifetime = {1, 1.8f},
            .speed = {30, 70},
            .size = {10, 22},
            .shape = EmitterShape::Box,
            .extent = {460, 160},
            .spread = 20,
            .startColors = {light, palette::White},
            .sizeOverLife = {0, 1, 0},
            .space = ParticleSpace::Local};
}

}  // namespace

// Glow, plate and twinkles are children of the scaled podium, so their offsets and sizes are
// written unscaled. A tank put on the returned stand takes on the same scale.
Object& AddPodium(Object& parent, Vec2 position, float scale, Color light) {
    Object& podium = parent.AddChild("podium").At(position).Scaled(scale);
    kit::Glow(podium, {0, 120, 560, 380}, light.WithAlpha(0.6f));
    podium.AddChild("plate").Add<Image>("garage/podium");
    podium.AddChild("twinkles").At(0, 110).Add<ParticleSystem>(Twinkles(light));
    return podium.AddChild("stand");
}

RevealStage AddRevealStage(Object& root, Vec2 position, float scale, Color light) {
    Image& backdrop = kit::Backdrop(root);
    // The button added to this object at the end gets its taps through the backdrop.
    backdrop.takesTaps = true;
    backdrop.object().name = "btnReveal";
    // Rays, flash and confetti hang from the root, not from the podium, so the scale has to be
    // applied by hand: at scale 0.5 their centre lies 55 above `position`, not 110.
    const Vec2 heart = position + Vec2{0, 110 * scale};
    Object& rays = kit::Box(root, "rays", {heart.x, heart.y});
    kit::Rays(rays, {0, 0, 620 * scale, 620 * scale}, light.WithAlpha(0.6f));
    Object& stand = AddPodium(root, position, scale, light);
    Object& flash = kit::Glow(root, {heart.x, heart.y, 900, 900}).object();
    auto& confetti = root.AddChild("confetti").At(heart).Add<ParticleSystem>(Confetti());
    // The event runs long after this call has returned, so it owns the sound's name.
    Object& hint = kit::Title(root, {0, 30, 600, 36, Anchor::Bottom}, msg::TapToContinue, 22).object();
    kit::Animate(hint, kit::Pulse(hint));
    return {root, backdrop.object().Add<Button>(), rays, stand, flash, hint, confetti};
}

// With a climax of 2 the clip lasts 3.3 seconds: the flash creeps to 0.4 by 1.9, jumps to 1.6 at 2
// and is gone at 2.4, while the hint fades in from 3. The climax must be later than 0.1, or the
// flash's keys are out of order.
Clip RevealStage::Opening(float climax, std::string sound) const {
    return Clip(climax + 1.3f)
        .With(kit::FadeIn(root))
        .With(kit::Pop(rays, 0, 0.5f), climax)
        .With(kit::FadeIn(hint), climax + 1)
        .Scale(flash, {{0, 0}, {climax - 0.1f, 0.4f, Ease::InQuad}, {climax, 1.6f}, {climax + 0.4f, 0, Ease::OutQuad}})
        .Event(0, root, [] { OverlapUiSound("whoosh"); })
        .Event(climax, root, [sound = std::move(sound)] { OverlapUiSound(sound); });
}
