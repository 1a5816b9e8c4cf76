/*
 * Builds the pair of sliding doors and the clips that move them. AddDoorOverlay creates the
 * objects, gathers references to them in Doors and passes these to Opening and Closing, which
 * describe the motion as keyframes. Closing extends the clip from Locking, so both ways of closing
 * end in the same slam. DoorCanvaseController refers to the states and triggers by plain strings,
 * so a name must change in both places.
 */
#include "ui/door/door_layout.h"

#include "engine/particles/particle_system.h"
#include "ui/door/door_overlay.h"
#include "ui/kit/kit.h"

namespace {

// A leaf is 684 wide and half of that is 342, so at 340 each inner edge passes the middle by 2
// units and no gap shows.
constexpr float kShutX = 340;
constexpr float kOpenX = 1160;
// Shared by the leaves in Closing and the impact in Locking, so that the shake and sparks start
// just as the leaves meet.
constexpr float kSlamTime = 0.7f;

struct Doors {
    Object& frame;
    Object& left;
    Object& right;
    Image& emblem;
    Object& tip;
    ParticleSystem& sparks;
};

Object& AddLeaf(Object& frame, std::string name, float side) {
    Object& leaf = kit::Box(frame, std::move(name), {side * kOpenX, 0});
    // One sprite serves both sides: the right leaf, with side 1, is flipped.
    kit::Panel(leaf, "door/leaf", {0, 0, 684, 790}).flipX = side > 0;
    return leaf;
}

ParticleSystem& AddSparks(Object& frame) {
    return frame.AddChild("sparks").Add<ParticleSystem>(ParticleSettings{.sprite = "fx/spark",
                                                                         .blend = Blend::Additive,
                                                                         .bursts = {{0, 60}},
                                                                         .duration = 0.1f,
                                                                         .lifetime = {0.3f, 0.7f},
                                                                         .speed = {200, 620},
                                                                         .size = {14, 34},
                                                                         .shape = EmitterShape::Box,
                                                                         .extent = {8, 740},
                                                                         .gravity = {0, -900},
                                                                         .startColors = {palette::Yellow},
                                                                         .alignToVelocity = true,
                                                                         .space = ParticleSpace::Local,
                                                                         .playOnStart = false});
}

// The slam, after which the emblem locks the leaves together and the tip comes up.
Clip Locking(const Doors& doors, const Sprite& emblem) {
    // The keys below count from the moment of impact. The clip lasts 0.7 + 0.5 = 1.2 seconds,
    // which leaves room for the last key at t + 0.4.
    constexpr float t = kSlamTime;
    return Clip(t + 0.5f)
        .Offset(doors.frame, {{t, {}}, {t + 0.04f, {0, -9}}, {t + 0.1f, {0, 6}}, {t + 0.16f, {0, -3}}, {t + 0.22f, {}}})
        .Event(t, doors.sparks, &ParticleSystem::Play)
        .Picture(doors.emblem, {{0, emblem}})
        .Scale(doors.emblem, {{t, 0}, {t + 0.3f, 1, Ease::OutBack}})
        .Rotation(doors.emblem, {{t, -120}, {t + 0.35f, 0, Ease::OutBack}})
        .Alpha(doors.tip, {{t + 0.1f, 0}, {t + 0.4f, 1}});
}

// For a ranked battle the leaves fall shut; among friends they roll up, hesitate, and then close.
Clip Closing(const Doors& doors, bool friendly) {
    Clip clip = Locking(doors, friendly ? "door/emblem_friendly" : "door/emblem");
    for (const auto& [leaf, side] : {std::pair{&doors.left, -1.f}, {&doors.right, 1.f}}) {
        Keyframes<Vec2> path{{0, {side * kOpenX, 0}}, {kSlamTime, {side * kShutX, 0}, Ease::InQuad}};
        // Inserted between the two keys to keep the path in time order. The left leaf then runs
        // from -1160 to -450 at 0.45 seconds, and on to -340 at 0.7.
        if (friendly) path.insert(path.begin() + 1, {0.45f, {side * (kShutX + 110), 0}, Ease::OutQuad});
        clip.Position(leaf, path);
    }
    return clip;
}

// Its 0.45 seconds must stay below kOpeningSeconds in the controller, which deactivates the doors
// after that time.
Clip Opening(const Doors& doors) {
    constexpr float kSeconds = 0.45f;
    return Clip(kSeconds)
        .Scale(doors.emblem, {{0.15f, 0, Ease::InQuad}})
        .Alpha(doors.tip, {{0.1f, 0}})
        .Position(doors.left, {{kSeconds, {-kOpenX, 0}, Ease::InQuad}})
        .Position(doors.right, {{kSeconds, {kOpenX, 0}, Ease::InQuad}});
}

}  // namespace

DoorCanvaseController& AddDoorOverlay(Object& scene) {
    Object& screen = kit::Screen(scene, "DoorCanvas", layer::Door).Hidden();
    Object& frame = kit::Page(screen, "frame");
    frame.Add<TapArea>();
    const Doors doors{.frame = frame,
                      .left = AddLeaf(frame, "leftDoor", -1),
                      .right = AddLeaf(frame, "rightDoor", 1),
                      .emblem = kit::Picture(frame, "door/emblem", {0, 40, 280, 280}),
                      .tip = kit::Panel(frame, "kit/night", {0, 62, 980, 76, Anchor::Bottom}).object(),
                      .sparks = AddSparks(frame)};
    // The leaves already stand at kOpenX. Emblem and tip start unseen to match, because Closing
    // brings them up only after the slam.
    doors.emblem.object().Scaled(0);
    doors.tip.Add<CanvasGroup>().alpha = 0;

    auto& controller = screen.Add<DoorCanvaseController>();
    controller.txtTips = kit::Title(doors.tip, {0, 0, 920, 52});
    controller.anim = screen.Add<Animator>();
    controller.anim->State("Idle")
        .State("DoorsOpen", Opening(doors))
        .Triggered("CloseNormal", Closing(doors, false))
        .Triggered("CloseFriendly", Closing(doors, true));
    return controller;
}
