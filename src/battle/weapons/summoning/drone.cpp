/*
 * A pod unpacks into a craft that rises above its landing place and fires volleys from there, with
 * aiming, turn counting and leaving all inherited from FieldGun. What is set here is the timing,
 * the animations and the choice of damage entry. The root stays where the pod landed while the
 * animator moves only the child "craft", and the gun rides on that child.
 */
#include "battle/field/layers.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/summoning/field_gun.h"
#include "battle/weapons/weapon_table.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image.h"

namespace {

// The state named by exitState has to exist in the animator, since FieldGun::End() plays it by
// that name.
constexpr FieldGun::Manner kManner{.turns = 3,
                                   .maxDistance = 450,
                                   .deployTime = 2,
                                   .aimTime = 0.5f,
                                   .settleTime = 0.1f,
                                   .bulletPause = 0.1f,
                                   .exitState = "DroneOut"};
// The gun hangs 13 below the craft's centre, so its pivot hovers 137 above the root. With a reach
// of 450, that leaves about 428 sideways to an enemy level with the root.
constexpr float kHoverHeight = 150;
constexpr float kHumVolume = 0.35f;

// Hovers over the place where it landed, so that it can fire over low hills. Every bullet takes the first damage entry.
class dronePart final : public FieldGun {
public:
    dronePart() : FieldGun(kManner) {}

private:
    int NextEntry() override { return 0; }
};

// DroneIn ends at kHover, where the Hover loop also begins and ends, so neither the change of
// state nor the loop makes a jump. The rise takes 1.4 seconds and so fits into the 2 seconds of
// deployTime, and DroneOut lasts the one second that End() waits.
void AddFlight(Animator& animator, Object& craft) {
    constexpr Vec2 kHover{0, kHoverHeight};
    animator
        .State("DroneIn", Clip(1.4f)
                              .Position(craft, {{0, {}}, {1.4f, kHover, Ease::OutBack}})
                              .Scale(craft, {{0, 0.3f}, {0.35f, 1, Ease::OutBack}}))
        .State(
            "Hover",
            Clip(2)
                .Position(craft, {{0, kHover}, {1, kHover + Vec2{0, 6}, Ease::InOutSine}, {2, kHover, Ease::InOutSine}})
                .Loop())
        .State("DroneOut", Clip(1)
                               .Position(craft, {{1, {140, 900}, Ease::InBack}})
                               .Rotation(craft, {{0, 0}, {0.6f, -18}})
                               .Alpha(craft, {{0.8f, 1}, {1, 0}}))
        .Then("DroneIn", "Hover");
}

void BuildDrone(Object& root) {
    root.name = "drone";
    root.Sorted(layer::Gifts);
    auto& drone = root.Add<dronePart>();
    drone.BulletPrefabs = ShellTemplate(PartOf(31));
    Object& craft = root.AddChild("craft");
    // AddGun() returns the barrel, whose parent is the part that turns. It starts at -90, pointing
    // straight down, and the first TurnTo() swings it from there.
    drone.AddGun(craft.AddChild("mount").At(0, -13), "shells/drone_gun", 24).parent()->Rotated(-90);
    craft.AddChild("hull").Add<Image>("shells/drone");

    Clip whirl(0.12f);
    for (const float x : {-28.f, 28.f}) {
        Object& rotor = craft.AddChild("rotor").At(x, 19).Add<Image>("shells/drone_rotor").object();
        whirl.ScaleXY(rotor, {{0, {1, 1}}, {0.06f, {0.35f, 1}}, {0.12f, {1, 1}}});
    }
    drone.anim = root.Add<Animator>();
    AddFlight(*drone.anim, craft);
    // A layer of its own keeps the rotors turning while the flight states change.
    drone.anim->AddLayer().State("Whirl", whirl.Loop());

    auto& hum = root.Add<AudioSource>("droneLoop");
    hum.loop = true;
    hum.volume = kHumVolume;
}

Shellik& Drone(Object& root) {
    return AddGunCarrier(root, BuildDrone);
}

using namespace hue;

// clang-format off
const WeaponEntry drone{{
    .id = 31,
    .damages = 30,
    .traits = {.splash = true, .spendsList = true},
    .templates = {
        {31, {Drone, {"drone_pod", Trail::Ribbon, Cyan}, {Blast::None, 0, 0},
              {.radius = 10, .spin = -200}, {Muzzle::Puff, "shotThrow"}}},
        {PartOf(31), {kind::Plain, {"drone_bolt", Trail::Streak, Red}, {Blast::Energy, 22, 4},
                      {.radius = 3, .gravity = 0, .seeForward = true}, {Muzzle::Gun, "shotLight"}}},
    },
}};
// clang-format on

}  // namespace
