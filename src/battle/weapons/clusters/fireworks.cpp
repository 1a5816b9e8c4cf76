/*
 * Lets a shell send up rockets where it lands, and lets those burst into rings of sparks that do
 * the harm. The damages are divided at both steps: `SendUp` gives a rocket its ten entries, and
 * `shotParts` gives a spark one of them. Weapons 8 and 30 share this code and the part templates
 * of 8, and differ in the number, directions and colours of their rockets.
 */
#include "battle/shot/effects/effect.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"
#include "engine/core/lists.h"

namespace {

constexpr int kFireworks = 8;
// Also the number of list entries that a rocket takes, so `.damages` below has to be rockets times
// this: 3 * 10 = 30 and 2 * 10 = 20.
constexpr int kSparks = 10;

struct Rocket {
    float direction;
    float factor;  // of the full launch force
    Color color;
};

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGold{1, 0.9803922f, 0.2941177f, 0.1f};
constexpr Color kGreen{0.1647059f, 1, 0.2196078f, 1};

Template SkyBurst(Color color) {
    // The alpha is set to 1, because `kGold` carries 0.1, and the colour moves a fifth of the way
    // to white: red becomes 1, 0.2, 0.2. The lambda keeps its own copy of the result, since it
    // runs after this function has returned.
    return [tint = Lerp(color.WithAlpha(1), hue::White, 0.2f)](Object& root) {
        BeginEffect(root, "blastFirework", 1.8f);
        AddParticles(root, {.sprite = "fx/glow",
                            .bursts = {{0, 1}},
                            .lifetime = 0.5f,
                            .size = 300,
                            .startColors = {tint},
                            .alphaOverLife = {1, 0}});
        AddParticles(root, {.sprite = "fx/streak",
                            .bursts = {{0, 44}},
                            .lifetime = {0.6f, 0.8f},
                            .speed = {380, 430},
                            .size = {34, 50},
                            .gravity = {0, -70},
                            .drag = 3.2f,
                            .startColors = {tint, tint, hue::White},
                            .alignToVelocity = true});
        AddParticles(root, {.sprite = "fx/spark",
                            .bursts = {{0, 28}},
                            .lifetime = {0.7f, 1.2f},
                            .speed = {80, 300},
                            .size = {10, 20},
                            .gravity = {0, -90},
                            .drag = 3,
                            .startColors = {tint, hue::White},
                            .sizeOverLife = {1, 0.4f, 1, 0.4f, 1, 0.2f}});
    };
}

// A rocket. It touches nothing, climbs for a second and bursts into a ring of sparks, even above the field.
class FireworksPart final : public Shellik {
public:
    Color color;

private:
    static constexpr float kClimbSeconds = 1;
    static constexpr float kSparkFactor = 0.25f;
    static constexpr float kSparkBlastSize = 34;  // less than its reach, or thirty clouds would hide the field

    void Fired() override {
        object().Require<Collider>().SetEnabled(false);
        // With its collider off no contact can end the climb early, so this timer is what bursts
        // and removes it.
        Invoke("shotParts", kClimbSeconds, &FireworksPart::shotParts);
    }

    // The plain shell would waste its damage and go here; a rocket above the field has to stay
    // until its timer runs out.
    void Lost() override {}

    void shotParts() {
        ShowEffect(SkyBurst(color), Position());
        for (int i = 0; i < kSparks; ++i) {
            const Vec2 force = LaunchForce(Vec2::FromDegrees(static_cast<float>(i) * 360 / kSparks), kSparkFactor);
            auto& spark = Instantiate<Shellik>(ShellTemplate(PartOf(kFireworks, 1)), Position());
            spark.explosionParticlePrefab = BlastEffect(Blast::Firework, kSparkBlastSize, color.WithAlpha(1));
            // `TankDamage` is already this rocket's share and is split again: of 300, one of three
            // rockets gets 100 and a spark 10.
            spark.ShotSilently(force, Origin(), static_cast<float>(PartDamage(i, kSparks)), color);
        }
        Finish(0);
    }
};

// Does no harm itself: where it lands it sends up its rockets, each with ten entries of its damage list.
class bltFireworks final : public Shellik {
public:
    bool _3Fireworks = true;

private:
    static constexpr float kRocketPause = 0.1f;

    void Contact(const Collision& hit) override {
        if (!IsFirstHit(hit)) return;
        ShowEffect(particle, Position());
        Finish();
        if (_3Fireworks) {
            // The rockets leave about 0, 0.1 and 0.2 s after the hit, within the 0.3 s that
            // `Finish` leaves the shell.
            Start(SendUp({{90, 0.65f, kRed}, {75, 0.5f, kGold}, {110, 0.5f, kGreen}}, hit.point));
        } else {
            Start(SendUp({{70, 0.5f, kRed}, {100, 0.5f, kGold}}, Position()));
        }
    }

    // The list is taken by value, because it is still needed after a pause, when the caller's
    // temporary is gone.
    Sequence SendUp(std::vector<Rocket> rockets, Vec2 firstFrom) {
        for (int i = 0; i < Count(rockets); ++i) {
            std::vector<int> damages;
            // Rocket 2 takes entries 20 to 29. The tank's damage is left out here and goes along
            // separately, or it would be counted twice.
            for (int spark = 0; spark < kSparks; ++spark) damages.push_back(PartDamage(i * kSparks + spark));
            auto& rocket =
                Instantiate<FireworksPart>(ShellTemplate(PartOf(kFireworks)), i == 0 ? firstFrom : Position());
            rocket.color = rockets[i].color;
            rocket.Shot(LaunchForce(Vec2::FromDegrees(rockets[i].direction), rockets[i].factor), Origin(), damages,
                        TankDamage / Count(rockets));
            co_await Seconds(kRocketPause);
        }
    }
};

Shellik& AddFireworks(Object& root, bool threeRockets) {
    auto& shell = root.Add<bltFireworks>();
    shell._3Fireworks = threeRockets;
    shell.particle = PopEffect(24, hue::Pink, "split");
    return shell;
}

Shellik& Fireworks(Object& root) {
    return AddFireworks(root, true);
}

Shellik& TwinRockets(Object& root) {
    return AddFireworks(root, false);
}

using namespace hue;

// clang-format off
const WeaponEntry fireworks{{
    .id = 8,
    .damages = 30,
    .traits = {.splash = true, .spendsList = true},
    .templates = {
        {8, {Fireworks, {"firework_bundle", Trail::Sparks, Pink}, {Blast::None, 0, 0},
             {.radius = 9, .seeForward = true}, {Muzzle::Cannon, "shotMortar", "fuseLoop"}}},
        {PartOf(8), {kind::Of<FireworksPart>, {"firework_rocket", Trail::Rocket, Pink}, {Blast::None, 0, 0},
                     {.radius = 5, .seeForward = true}, {Muzzle::Puff, "whistle"}}},
        {PartOf(8, 1), {kind::Plain, {"ember", Trail::Sparks, White, 38}, {Blast::Firework, 52, 7},
                        {.radius = 3, .spin = 500}}},
    },
}};

// Has no part templates of its own: its rockets and sparks are those of weapon 8, so a change
// there shows here too.
const WeaponEntry twinRockets{{
    .id = 30,
    .damages = 20,
    .traits = {.splash = true, .spendsList = true, .notAgainstExperts = true},
    .templates = {
        {30, {TwinRockets, {"twin_rockets", Trail::Sparks, Amber}, {Blast::None, 0, 0},
              {.radius = 8, .seeForward = true}, {Muzzle::Cannon, "shotRocket", "fuseLoop"}}},
    },
}};
// clang-format on

}  // namespace
