#include "battle/field/terrain/ground_segment.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/shot/effects/effect.h"
#include "battle/weapons/bouncing/fuse_shell.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/rolling/rolling_shell.h"
#include "battle/weapons/weapon_table.h"
#include "engine/core/time.h"
#include "engine/render/image.h"

namespace {

struct Throw {
    float angle;
    float power;
};
// Fixed, so that both players see the same chaos. They are not mirrored.
constexpr Throw kThrows[] = {{75, 25},  {90, 53}, {100, 32}, {110, 48}, {85, 28}, {90, 60},  {90, 37}, {70, 52},
                             {117, 43}, {90, 38}, {109, 55}, {79, 46},  {83, 34}, {102, 59}, {107, 47}};
constexpr Color kBladeColors[] = {hue::Yellow, hue::Teal, hue::Pink};
// Less than a blade's reach, or fifteen clouds would hide the wheel.
constexpr float kBladeBlastSize = 42;
constexpr int kOwnBlastDamage = 120;

// Rolls for four seconds, through tanks too, flinging a blade every quarter second, and then blasts.
class ChaosWheel final : public RollingShell {
public:
    ChaosWheel() { life = kRollSeconds; }

    Ref<Object> wheelObject;
    Template choasWheelPart;

private:
    static constexpr float kRollSeconds = 4;
    // The time and the tank's damage are split in sixteen, but the last blade is never thrown.
    static constexpr int spawnCount = 16;
    static constexpr float wheelRadius = 4;

    void Contact(const Collision& hit) override {
        if (!rg || !CountsAsHit(hit.collider)) return;
        startRollingTime = Time::Now();
        posx = Position().x;
        StartRolling();
    }

    void TriggerEnter(Collider&) override {}

    void Roll() override {
        posx = Advance(posx, static_cast<float>(TerrainManager::pixelsDistance));
        Spin(*wheelObject);
        SetOnGround();
        const float due = startRollingTime + kRollSeconds / spawnCount * static_cast<float>(spawnIndex);
        if (spawnIndex < std::ssize(kThrows) && Time::Now() >= due) ThrowBlade();
    }

    void SetOnGround() {
        const auto under = SegmentsUnder(TerrainManager::vertices, posx);
        if (under.empty()) EaseTo({posx, Position().y});
        for (const GroundSegment& ground : under) {
            EaseTo(Vec2{posx, ground.HeightAt(posx) + RideHeight()} + ground.Normal() * wheelRadius);
        }
    }

    void EaseTo(Vec2 place) { object().SetPosition((Position() + place) / 2); }

    void ThrowBlade() {
        const auto [angle, power] = kThrows[spawnIndex];
        auto& blade = Instantiate<Shellik>(choasWheelPart, Position());
        const Color color = kBladeColors[spawnIndex % std::ssize(kBladeColors)];
        blade.look->Find("sprite")->Require<Image>().color = color;
        blade.explosionParticlePrefab = BlastEffect(Blast::Firework, kBladeBlastSize, color);
        blade.Shot(LaunchForce(Vec2::FromDegrees(angle), power / 100), Origin(),
                   static_cast<float>(PartDamage(spawnIndex, spawnCount)));
        ++spawnIndex;
    }

    float posx = 0;  // where it is along the ground; the object follows smoothly
    float startRollingTime = 0;
    int spawnIndex = 0;
};

// A blade. It blasts on anything at all, another blade too, or when its time is up.
using ChoasWheelPart = TouchyShell;

Shellik& Wheel(Object& root) {
    auto& wheel = root.Add<ChaosWheel>();
    wheel.Damage = kOwnBlastDamage;
    wheel.wheelObject = root.Find("sprite");
    wheel.choasWheelPart = ShellTemplate(PartOf(63));
    wheel.AddRollingEffects("sawLoop");
    return wheel;
}

using namespace hue;

// clang-format off
const WeaponEntry chaosWheel{{
    .id = 63,
    .damages = 15,
    .traits = {.spendsList = true},
    .templates = {
        {63, {Wheel, {"chaos_wheel", Trail::Sparkle, Pink, 100}, {Blast::Magic, 52, 46},
              {.radius = 14, .spin = -500}, {Muzzle::Heavy, "shotHeavy"}}},
        {PartOf(63), {kind::Of<ChoasWheelPart>, {"blade", Trail::Streak, Pink}, {Blast::Firework, 70, 12},
                      {.radius = 6, .spin = 1000, .layer = WheelPartLayer}, {Muzzle::Puff, "shotThrow"}}},
    },
}};
// clang-format on

}  // namespace
