/*
 * Registers weapon 7, made of two shells: a marker that is thrown and a bomb that falls from an
 * aircraft. Once the marker rests, CallAircraft shows the flare, creates the plane, copies the
 * shot's data into it and ends the marker. The plane places itself in Launch, and FrameStep then
 * flies it, starts the bombs near the target, climbs and removes it beyond the far edge. Launch
 * reads origin, so that has to be filled in before it runs.
 */
#include "battle/field/terrain/terrain_manager.h"
#include "battle/shot/effects/effect.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/image.h"

namespace {

// Comes in from its owner's side, drops three bombs across the marker and climbs away.
class AirPlane final : public Component {
public:
    ShotOrigin origin;
    float target = 0;  // the marker's x
    // A copy of the marker's list, because the marker is finished before the bombs fall.
    std::vector<int> Damages;
    int TankDamage = 0;

private:
    static constexpr float startY = 610;  // on a map as wide as the screen
    static constexpr float speed = 480;
    static constexpr float kScale = 0.5f;
    static constexpr float kApproach = 200;  // how far outside the field it starts
    static constexpr float kRightExit = 40;
    static constexpr float kLeaveSeconds = 1;
    static constexpr int kBombs = 3;
    static constexpr float kBombSpacing = 50;
    static constexpr float kBombPause = 0.05f;
    static constexpr float kDropFactor = 0.2f;
    static constexpr float kClimbGain = 10, kFastestClimb = 20;
    static constexpr float kPitchSpeed = 50, kSteepestPitch = 25;

    static float MapWidth() { return static_cast<float>(TerrainManager::mapWidth); }
    // Grows with the map: one twice as wide as the canvas is crossed at 1220.
    static float Altitude() { return startY * MapWidth() / kCanvasSize.x; }

    void Launch() override {
        // Team 1 flies in from the left, any other from the right. The sign also mirrors the
        // picture through the x scale.
        ds = origin.team == 1 ? 1 : -1;
        object().scale = {ds * kScale, kScale};
        object().SetPosition({ds > 0 ? -kApproach : MapWidth() + kApproach, Altitude()});
    }

    void FrameStep() override {
        Vec2 at = object().Position() + Vec2{ds * speed * Time::Delta(), 0};
        // Multiplying by ds makes the distance negative before the marker in both directions. With
        // the marker at 800 the bombing starts at 750 when flying right and at 850 when flying
        // left, which is where the first bomb belongs.
        if (!shooted && ds * (at.x - target) >= -kBombSpacing) {
            // Set before the sequence starts, so later frames cannot start a second one; from now
            // on the plane also climbs.
            shooted = true;
            Start(Shot());
        }
        if (shooted) at.y += Climb();
        object().SetPosition(at);
        // Still inside the exit line: 40 past the right edge, or 200 past the left one. Nothing
        // below runs until it is crossed.
        if (ds > 0 ? at.x <= MapWidth() + kRightExit : at.x >= -kApproach) return;
        // The hold has existed since the plane was constructed. Releasing it here ends it without
        // waiting the last second until the object is destroyed.
        hold_.reset();
        DestroyAfter(kLeaveSeconds);
    }

    // Gives the height gained in this frame.
    float Climb() {
        // Reaches the steepest pitch after half a second, 25 / 50. The test comes before the step,
        // so the angle may end a fraction of a frame's turn above it.
        if (rot < kSteepestPitch) rot += kPitchSpeed * Time::Delta();
        // The sign turns the nose upward for the mirrored plane as well.
        object().SetRotation(ds * rot);
        return dy = std::min(dy + kClimbGain * Time::Delta(), kFastestClimb);
    }

    Sequence Shot() {
        const Vec2 force = Shellik::LaunchForce({0, -1}, kDropFactor);
        for (int i = 0; i < kBombs; ++i) {
            // The middle bomb falls on the marker: with the target at 500 they start at 450, 500
            // and 550 flying right, and in reverse order flying left. The height is the level of
            // the approach, not that of the climbing plane.
            const Vec2 from{target + ds * static_cast<float>(i - 1) * kBombSpacing, Altitude()};
            // TankDamage is shared in whole numbers, so 10 adds 3 to each bomb.
            const auto damage = static_cast<float>(DamageEntry(Damages, i) + TankDamage / kBombs);
            auto& bomb = Instantiate<Shellik>(ShellTemplate(PartOf(7)), from);
            i == 0 ? bomb.Shot(force, origin, damage) : bomb.ShotSilently(force, origin, damage);
            co_await Seconds(kBombPause);
        }
    }

    float ds = 1;  // 1 to the right, -1 to the left
    float dy = 2;
    float rot = 0;
    bool shooted = false;
    // Filled on construction, so it holds from the moment the plane exists.
    std::optional<ShotHold> hold_{std::in_place};
};

void BuildAirPlane(Object& root) {
    root.name = "aircraft";
    root.Sorted(layer::Shells, 1).Add<AirPlane>();
    root.Add<AudioSource>("aircraftPass");
    AddParticles(root.AddChild("exhaust").At(-140, -4), {.sprite = "fx/smoke",
                                                         .rate = 45,
                                                         .loop = true,
                                                         .lifetime = 0.6f,
                                                         .size = {34, 48},
                                                         .rotation = {0, 360},
                                                         .sizeOverLife = {0.5f, 1.3f},
                                                         .alphaOverLife = {0.7f, 0}});
    root.AddChild("sprite").Add<Image>("shells/bomber");
}

// The canister and its column of red smoke, for three seconds.
void BuildFlare(Object& root) {
    constexpr float kSeconds = 3;
    BeginEffect(root, "lockOn", kSeconds);
    // Smoke is emitted for 2.1 s and lives 0.9 s, so the last puff fades as the canister's three
    // seconds run out.
    AddParticles(root, {.sprite = "fx/smoke",
                        .rate = 22,
                        .duration = 2.1f,
                        .lifetime = 0.9f,
                        .speed = {110, 160},
                        .size = {36, 56},
                        .rotation = {0, 360},
                        .spread = 16,
                        .gravity = {50, 0},
                        .startColors = {hue::Red, hue::Red, hue::Pink},
                        .sizeOverLife = {0.25f, 0.8f, 1.2f}});
    AddParticles(root, {.sprite = "shells/flare",
                        .bursts = {{0, 1}},
                        .lifetime = kSeconds,
                        .size = 18,
                        .alphaOverLife = {1, 1, 1, 1, 1, 1, 0}});
}

// The marker. It minds no contact, and calls the aircraft once it lies still.
class bltAirStrike final : public Shellik {
    static constexpr float kRestingSpeed = 2;
    static constexpr Vec2 kOutOfSight{-1000, 0};  // until the aircraft takes its place

    void Contact(const Collision&) override {}

    void FrameStep() override {
        Shellik::FrameStep();
        // The base step runs first and may end the marker, hence the check before its speed is
        // judged.
        if (!destroyed && rg->velocity.Length() < kRestingSpeed) CallAircraft();
    }

    // One that never settles marks wherever it has got to.
    void Lost() override { IsOutOfField() ? Shellik::Lost() : CallAircraft(); }

    void CallAircraft() {
        // Both FrameStep and Lost can get here. The exchange lets the first call through and turns
        // back any later one, so there is one flare and one plane.
        if (std::exchange(explided, true)) return;
        ShowEffect(BuildFlare, Position());
        auto& plane = Instantiate<AirPlane>(BuildAirPlane, kOutOfSight);
        plane.origin = Origin();
        plane.target = Position().x;
        plane.Damages = Damages;
        plane.TankDamage = TankDamage;
        Finish();
    }
};

Shellik& AirStrike(Object& root) {
    root.Require<RigidBody>().freezeRotation = true;  // it skids to a stop, where a ball would roll on
    return root.Add<bltAirStrike>();
}

using namespace hue;

// clang-format off
const WeaponEntry airStrike{{
    .id = 7,
    .damages = 3,
    .traits = {.spendsList = true},
    .templates = {
        {7, {AirStrike, {"flare", Trail::Mist, Red, 44}, {Blast::None, 0, 0},
             {.radius = 8, .bounciness = 0.15f, .friction = 2.5f}, {Muzzle::Puff, "shotThrow", "fuseLoop"}}},
        {PartOf(7), {kind::Plain, {"air_bomb", Trail::Streak, Orange}, {Blast::Fire, 52, 28},
                     {.seeForward = true}, {Muzzle::Puff, "whistle"}}},
    },
}};
// clang-format on

}  // namespace
