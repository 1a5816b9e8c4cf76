/*
 * Builds a shell that leans along the ground and wears one of four animated figures. The builder
 * adds all four hidden, and Fired shows the one that fits the shell's place in its volley. After
 * that the base class handles landing, timing and blasting, and calls Roll on each frame of
 * rolling.
 */
#include <fmt/core.h>

#include "battle/shot/launcher.h"
#include "battle/weapons/rolling/rolling_shell.h"
#include "battle/weapons/weapon_table.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"

namespace {

// Wind-up jaws that scurry along the ground, leaning with it. Each of a volley has its own look.
class bltPacMan final : public RollingShell {
public:
    bltPacMan() {
        life = 3.5f;
        // explode2 passes this to Finish.
        lingerSeconds = 0;
    }

    std::vector<Ref<Object>> looks;

private:
    void Fired() override {
        // Must come first: the base sets direction, which the mirroring below reads.
        RollingShell::Fired();
        // Wraps round when the volley outnumbers the looks: with four of them, index 5 gives 5 % 4
        // = 1, the blue one. The list must not be empty.
        Object& shown = *looks[volleyIndex % std::ssize(looks)];
        shown.scale.x = static_cast<float>(direction);
        shown.SetActive(true);
    }

    void Roll() override {
        // The lean is taken where the shell stands before this frame's move.
        object().SetRotation(GroundAngle(Position().x));
        FollowGround();
    }
};

Object& AddJaws(Object& look, const char* color) {
    constexpr float kBite = 0.28f;
    constexpr float kOpen = kBite * 0.65f;
    Object& jaws = look.AddChild(color).Hidden();
    const auto piece = [&](const std::string& name, Vec2 at) -> Object& {
        return jaws.AddChild(name).At(at).Add<Image>("shells/chomper/" + name).object();
    };
    Object& key = piece("key", {-22, -2});
    Object& hindFoot = piece("foot", {-7, -15});
    Object& frontFoot = piece("foot", {7, -15});
    piece(fmt::format("{}_jaw", color), {});
    Object& head = piece(fmt::format("{}_head", color), {-15, -2});

    // Each track ends on the value it began with, so the loop does not jump. The head opens for
    // 0.182 of the 0.28 seconds and snaps shut in the rest. The feet are half a beat apart, each
    // lifted only on its way forward.
    jaws.Add<Animator>().State(
        "Chomp", Clip(kBite)
                     .Rotation(head, {{0, 0}, {kOpen, 32, Ease::OutQuad}, {kBite, 0, Ease::InQuad}})
                     .ScaleXY(key, {{0, {1, 1}}, {kBite / 2, {1, 0.25f}}, {kBite, {1, 1}}})
                     .Offset(hindFoot, {{0, {-3, 0}}, {kBite / 4, {0, 3}}, {kBite / 2, {3, 0}}, {kBite, {-3, 0}}})
                     .Offset(frontFoot, {{0, {3, 0}}, {kBite / 2, {-3, 0}}, {kBite * 0.75f, {0, 3}}, {kBite, {3, 0}}})
                     .Loop());
    return jaws;
}

Shellik& Chomper(Object& root) {
    auto& chomper = root.Add<bltPacMan>();
    // Null means dust without a rolling sound.
    chomper.AddRollingEffects(nullptr);
    for (const char* color : {"red", "blue", "green", "violet"}) {
        chomper.looks.emplace_back(AddJaws(*root.Find("look"), color));
    }
    return chomper;
}

using namespace hue;

// clang-format off
const WeaponEntry chompers{{
    .id = 48,
    .fire = [](Shooter& shooter) { shooter.ShotPacMan(); },
    .damages = 4,
    .traits = {.botReserve = 1},
    .templates = {
        {48, {Chomper, {nullptr, Trail::Streak, White}, {Blast::Fire, 38, 28},
              {.radius = 14}, {Muzzle::Puff, "shotSpring", "chatterLoop"}}},
    },
}};
// clang-format on

}  // namespace
