/*
 * Builds the object tree of a chest and the animator states that `ChestController` plays by name.
 * `stand` carries the place and the overall size, while `body` inside it squashes and hops and
 * `lid` inside that flies off, so the clips can move each without overwriting another. The clips
 * hold on to objects through `Rig`, so the tree has to be complete before they are made.
 * `DropChest` runs on into the looping `RattleChest`; `OpenChest` and `JumpChest` start only when
 * asked for.
 */
#include "shop/reveals/chest_model_layout.h"

#include "engine/particles/particle_system.h"
#include "shop/reveals/chest_model.h"
#include "shop/reveals/reward_card_layout.h"
#include "ui/kit/kit.h"
#include "ui/pictures.h"
#include "ui/sound/sfx_manager.h"

namespace {

// The model stands on its own origin, so that it squashes against the ground.
constexpr kit::Place kPicture{0, 138, 360, 320};
// The picture's centre lies 138 above the stand, or 172.5 at the stand's scale of 1.25, so it ends
// up 87.5 below the model's root.
constexpr Vec2 kClosedPlace{0, -260};
// Puts the rim where the cards come from: at the final scale of 0.9 the rim is about 110 above the
// stand, so it ends some 5 above `-kChestDepth`, where the flight of a card's `Show1` begins.
constexpr Vec2 kOpenPlace{0, -kChestDepth - 105};
// Height of the chest's mouth above the ground; the halo, the inner light and the burst are all
// centred on it.
constexpr float kRim = 122;
// The squash, the dust, the halo and the landing sound all key off this moment, so they stay
// together if it changes.
constexpr float kFallSeconds = 0.3f;

struct Rig {
    ChestController& chest;
    Object& stand;
    Object& body;
    Object& lid;
    Object& halo;
    Object& light;
    Object& dust;
    Object& burst;
};

// The callback keeps the pointer and not the text, so pass a string literal or something that
// lives as long as the clip.
auto Sound(const char* name) {
    return [name] { OverlapUiSound(name); };
}

// A child of the body, so that it hops and squashes along with the chest. It stays hidden until
// `BurstOpen` switches it on.
Object& AddInnerLight(Object& body) {
    Object& light = body.AddChild("light").At(0, kRim).Hidden();
    kit::Glow(light, {0, 60, 420, 220}, palette::Yellow.WithAlpha(0.45f)).blend = Blend::Additive;
    auto& pulse = light.Add<ChestLight>();
    pulse.glow = kit::Glow(light, {0, 26, 300, 90});
    pulse.alpha = 0.7f;
    // The phase covers pi in about 1.57 seconds at this speed, which is one swell and fade, with a
    // peak alpha of 0.7.
    pulse.speed = 2;
    light.AddChild("sparks").Add<ParticleSystem>(ParticleSettings{.sprite = "fx/spark",
                                                                  .rate = 16,
                                                                  .loop = true,
                                                                  .lifetime = {0.6f, 1.2f},
                                                                  .speed = {70, 190},
                                                                  .size = {12, 28},
                                                                  .shape = EmitterShape::Box,
                                                                  .extent = {200, 10},
                                                                  .spread = 50,
                                                                  .startColors = {palette::Yellow, palette::White},
                                                                  .space = ParticleSpace::Local});
    return light;
}

// Two emitters throw smoke almost flat along the ground, 8 degrees above it to either side. Their
// single burst is at time zero, so it goes off when `Drop` activates the parent on landing.
Object& AddDust(Object& stand) {
    Object& dust = stand.AddChild("dust").Hidden();
    for (const float direction : {8.f, 172.f}) {
        dust.AddChild("puffs").Add<ParticleSystem>(ParticleSettings{.sprite = "fx/smoke",
                                                                    .bursts = {{0, 7}},
                                                                    .lifetime = {0.4f, 0.8f},
                                                                    .speed = {400, 1000},
                                                                    .size = {50, 100},
                                                                    .rotation = {0, 360},
                                                                    .direction = direction,
                                                                    .spread = 18,
                                                                    .drag = 3.5f,
                                                                    .startColors = {palette::Mist},
                                                                    .alphaOverLife = {0.8f, 0},
                                                                    .space = ParticleSpace::Local});
    }
    return dust;
}

// The body falls stretched, flattens to 1.25 by 0.7 just after it lands, and springs back to its
// own shape by the end.
Clip Drop(const Rig& rig) {
    return Clip(0.7f)
        .Offset(rig.body, {{0, {0, 620}}, {kFallSeconds, {}, Ease::InQuad}})
        .ScaleXY(rig.body, {{0, {0.85f, 1.2f}},
                            {kFallSeconds, {0.85f, 1.2f}},
                            {kFallSeconds + 0.07f, {1.25f, 0.7f}, Ease::OutQuad},
                            {0.7f, {1, 1}, Ease::OutBack}})
        .Scale(rig.halo, {{kFallSeconds, 0}, {0.7f, 1, Ease::OutCubic}})
        .Active(rig.dust, {{0, false}, {kFallSeconds, true}})
        .Event(kFallSeconds, rig.chest, Sound("chestLand"));
}

// Each round rests for 0.3 seconds; then the shake, the sound and the first of the lid's two hops
// start together.
Clip Rattle(const Rig& rig) {
    return Clip(1.6f)
        .With(kit::Shake(rig.body, 5), 0.3f)
        .Offset(rig.lid, {{0.3f, {}}, {0.38f, {0, 14}}, {0.46f, {}}, {0.54f, {0, 8}}, {0.62f, {}}})
        .Event(0.3f, rig.chest, Sound("chestShake"))
        .Loop();
}

// Moves only the body, never the stand, so it works at the closed place and at the open one.
// `BurstOpen` adds its own tracks to it.
Clip Hop(const Rig& rig) {
    return Clip(0.4f)
        .Offset(rig.body, {{0, {}}, {0.14f, {0, 36}, Ease::OutQuad}, {0.28f, {}, Ease::InQuad}})
        .ScaleXY(rig.body,
                 {{0, {1.2f, 0.75f}}, {0.1f, {0.9f, 1.15f}}, {0.28f, {1, 1}}, {0.33f, {1.08f, 0.9f}}, {0.4f, {1, 1}}});
}

// It is over before a card may be tapped away, so the next jump never cuts it short.
Clip BurstOpen(const Rig& rig) {
    // The moment when the body lands in `Hop`, so the stand arrives as the hop ends. It also has
    // to stay below the 0.3 seconds that `ChestItemController::CanHide` waits for.
    constexpr float kSeconds = 0.28f;
    return Hop(rig)
        .Position(rig.stand, {{kSeconds, kOpenPlace, Ease::OutCubic}})
        .Scale(rig.stand, {{kSeconds, 0.9f}})
        .Scale(rig.halo, {{kSeconds, 0}})
        .Offset(rig.lid, {{0, {}}, {kSeconds, {-420, 760}, Ease::OutSine}})
        .Rotation(rig.lid, {{0, 0}, {kSeconds, 140}})
        .Active(rig.lid, {{0, true}, {kSeconds, false}})
        .Active(rig.light, {{0, true}})
        .Active(rig.burst, {{0, true}})
        .Event(0, rig.chest, Sound("chestOpen"));
}

}  // namespace

void BuildChestModel(Object& root, ChestType kind) {
    root.name = "Chest";
    auto& chest = root.Add<ChestController>();
    Object& stand = root.AddChild("stand").At(kClosedPlace).Scaled(1.25f);
    Object& halo = stand.AddChild("halo").At(0, kRim).Scaled(0);
    kit::Rays(halo, {0, 0, 680, 680}, palette::Yellow.WithAlpha(0.55f));
    kit::Glow(halo, {0, 0, 520, 460}, palette::Yellow);
    Object& dust = AddDust(stand);
    Object& body = stand.AddChild("body");
    kit::Picture(body, ChestBasePicture(kind), kPicture);
    Object& light = AddInnerLight(body);
    Object& lid = kit::Picture(body, ChestLidPicture(kind), kPicture).object();
    Object& burst = AddBurst(stand, palette::Yellow, false).At(0, kRim);

    // The order must match the members of `Rig`: six of them are plain `Object&`, and swapping two
    // would still compile.
    const Rig rig{chest, stand, body, lid, halo, light, dust, burst};
    chest.animator = root.Add<Animator>();
    chest.animator->State("DropChest", Drop(rig))
        .State("RattleChest", Rattle(rig))
        .State("OpenChest", BurstOpen(rig))
        .State("JumpChest", Hop(rig).Event(0, chest, Sound("chestJump")))
        .Then("DropChest", "RattleChest");
}
