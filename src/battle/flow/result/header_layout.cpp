/*
 * Builds the header of the result screen and the animator that brings it to life. The base layer
 * picks one of three outcomes and pops up the crest with its ribbon, while each star has a layer
 * of its own, so that it can fall at its own time alongside. Both kinds of layer need "Init"
 * together with their own condition. The star clips also set off the particle systems held in
 * HeaderStarPs and play the landing sound.
 */
#include "battle/flow/result/header_layout.h"

#include "battle/flow/result/result_screen.h"
#include "engine/particles/particle_system.h"
#include "msg/battle_hud.h"
#include "ui/kit/kit.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr float kFirstStarMoment = 0.5f;
constexpr float kStarInterval = 0.4f;
constexpr float kFallSeconds = 0.25f;

// What sets one star apart. The member pointers name the fields that AddStar fills and the methods
// that its clip calls, so one function can build all three.
struct StarPlan {
    kit::Place place;
    float tilt;
    Ref<ParticleSystem> HeaderStarPs::*twinkle;
    Ref<ParticleSystem> HeaderStarPs::*burst;
    void (HeaderStarPs::*playTwinkle)();
    void (HeaderStarPs::*playBurst)();
};

using Ps = HeaderStarPs;
// In order from left to right; the index also sets when a star falls and how many stars it takes.
constexpr StarPlan kStars[] = {
    {{-122, 84, 112, 112}, 16, &Ps::LeftStarPs, &Ps::LeftStarBurstPs, &Ps::_PlayLeftStarPs, &Ps::_PlayLeftStarBurstPs},
    {{0, 106, 144, 144},
     0,
     &Ps::MiddleStarPs,
     &Ps::MiddleStarBurstPs,
     &Ps::_PlayMiddleStarPs,
     &Ps::_PlayMiddleStarBurstPs},
    {{122, 84, 112, 112},
     -16,
     &Ps::RightStarPs,
     &Ps::RightStarBurstPs,
     &Ps::_PlayRightStarPs,
     &Ps::_PlayRightStarBurstPs},
};

void AddStar(Object& crest, HeaderStarPs& sparks, Animator& animator, int index) {
    const StarPlan& plan = kStars[index];
    // The tilt is on the socket, so the star inside can turn from 90 to 0 degrees and still end up
    // tilted with it.
    Object& socket = kit::Picture(crest, "result/star_socket", plan.place).object().Rotated(plan.tilt);
    Object& star = kit::Picture(socket, "result/big_star", {0, 0, plan.place.width, plan.place.height}).object();
    star.Hidden().name = "resultStar" + std::to_string(index + 1);
    // Neither this system nor the burst plays on start; the clip's events set them off when the
    // star lands.
    sparks.*plan.twinkle =
        socket.AddChild("twinkle").Add<ParticleSystem>(ParticleSettings{.sprite = "fx/spark",
                                                                        .rate = 3,
                                                                        .loop = true,
                                                                        .lifetime = 0.7f,
                                                                        .size = {22, 40},
                                                                        .shape = EmitterShape::Circle,
                                                                        .extent = {50, 0},
                                                                        .sizeOverLife = {0, 1, 0},
                                                                        .playOnStart = false});
    sparks.*plan.burst = socket.AddChild("burst").Add<ParticleSystem>(ParticleSettings{.sprite = "fx/star",
                                                                                       .bursts = {{0, 18}},
                                                                                       .lifetime = {0.5f, 0.9f},
                                                                                       .speed = {180, 420},
                                                                                       .size = {14, 32},
                                                                                       .spin = {-300, 300},
                                                                                       .gravity = {0, -500},
                                                                                       .startColors = {palette::Yellow},
                                                                                       .playOnStart = false});

    // Stars 0, 1 and 2 start at 0.5, 0.9 and 1.3 s and land 0.25 s later, so one is down before
    // the next sets off.
    const float start = kFirstStarMoment + kStarInterval * static_cast<float>(index);
    const float landed = start + kFallSeconds;
    // With "Stars" at 2, the tests 2 > 0 and 2 > 1 pass and 2 > 2 fails: the left and middle stars
    // fall, and the right socket stays empty.
    animator.AddLayer()
        .State("Empty")
        .State("Won",
               Clip(landed + 0.3f)
                   .Active(star, {{0, false}, {start, true}})
                   .Scale(star, {{start, 3.5f}, {landed, 0.85f, Ease::InQuad}, {landed + 0.2f, 1, Ease::OutBack}})
                   .Rotation(star, {{start, 90}, {landed, 0}})
                   .Event(landed, sparks, plan.playBurst)
                   .Event(landed, sparks, plan.playTwinkle)
                   .Event(landed, sparks, [] { OverlapUiSound("star"); }))
        .Transition("Empty", "Won", {when::Is("Init"), when::Above("Stars", static_cast<float>(index))});
}

// `outward` is -1 for the left wing, which is the mirror image of the right one.
Image& AddWing(Object& crest, float outward) {
    Object& shoulder = kit::Box(crest, "wing", {168 * outward, 14});
    // The mirroring is on the parent, apart from the feathers that the sway animates, so the sway
    // is mirrored with them.
    shoulder.scale.x = outward;
    auto& wing = shoulder.AddChild("feathers").Add<Image>(Sprite("result/wing"));
    kit::Animate(wing.object(), kit::Sway(wing.object(), 3));
    return wing;
}

}  // namespace

Animator& AddResultHeader(Object& parent) {
    Object& header = kit::Box(parent, "header", {0, 200});
    // The stars are inside the crest as well, so they stay out of sight until an outcome shows it.
    Object& crest = kit::Box(header, "crest").Hidden();
    Image& leftWing = AddWing(crest, -1);
    Image& rightWing = AddWing(crest, 1);
    auto& animator = header.Add<Animator>();
    AnimatorLayer& outcomes = animator.State("Waiting");
    auto& sparks = header.Add<HeaderStarPs>();
    // The middle star goes in last because child order matters where they overlap: its place spans
    // -72 to 72, and its neighbours' reach in to -66 and 66.
    for (int index : {0, 2, 1}) AddStar(crest, sparks, animator, index);

    const auto addOutcome = [&](const std::string& flag, Tone tone, MessageId title, bool golden) {
        // The kit returns the ribbon's label; the object to hide and show is the label's parent.
        Object& ribbon = kit::Ribbon(crest, tone, {0, -14, 560, 116}, title).object().parent()->Hidden();
        ribbon.name = "ribbon" + flag;
        // `flag` is both the state's name and the animator parameter that selects it, so a
        // caller's spelling must match.
        outcomes
            .State(flag, kit::Pop(crest, 0, 0.4f)
                             .Active(crest, {{0, true}})
                             .Active(ribbon, {{0, true}})
                             .Field(leftWing, &Image::grey, {{0, !golden}})
                             .Field(rightWing, &Image::grey, {{0, !golden}}))
            .Transition("Waiting", flag, {when::Is("Init"), when::Is(flag)});
    };
    addOutcome("Victory", Tone::Primary, msg::ResultVictory, true);
    addOutcome("Defeat", Tone::Danger, msg::ResultDefeat, false);
    addOutcome("Draw", Tone::Special, msg::ResultDraw, false);
    return animator;
}
