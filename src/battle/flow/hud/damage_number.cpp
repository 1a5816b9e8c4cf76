/*
 * Shows one damage number from its first frame to its destruction. Launch turns `value` into a
 * heat, sets the scale, and hands over to Play, which picks a landing point and starts FadeOut.
 * From then on two things run side by side: FrameStep eases the number toward its landing point
 * while `isRunning_` holds, and FadeOut waits, clears that flag, fades the text and destroys the
 * object.
 */
#include "battle/flow/hud/damage_number.h"

#include "battle/field/terrain/terrain_manager.h"
#include "core/state/shared_info.h"
#include "engine/core/random.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "platform/services.h"

namespace {

constexpr float kSmallDamage = 100;
constexpr float kHugeDamage = 1700;
constexpr float kGrowth = 2.3f;
constexpr int kFeltDamage = 500;
constexpr int kLeap = 100;
constexpr float kEdgeMargin = 10;
constexpr float kRisePerSecond = 55;

// Somewhere to either side, but never off the field.
float LandingX(float x) {
    // The offset is cut to what keeps the landing inside the margins: from x = 30 it is at least
    // -20, so the number lands at 10 or beyond. If no leap reaches the field, as from x = -200,
    // the nearest margin is taken.
    const float right = TerrainManager::mapWidth - kEdgeMargin;
    const int least = std::max(-kLeap, CeilToInt(kEdgeMargin - x));
    const int most = std::min(kLeap - 1, FloorToInt(right - x));
    return least <= most ? x + Random::Range(least, most + 1) : std::clamp(x, kEdgeMargin, right);
}

void Vibrate(int damage) {
    // Damage of 1250 gives (750 / 1500 * 0.7 + 0.1) * 1000, about 450.
    if (damage <= kFeltDamage || !SharedInfo::settings.ActiveVibration || !platform::IsOpen()) return;
    platform::Device().motion.Vibrate(ToInt(((damage - kFeltDamage) / 1500.f * 0.7f + 0.1f) * 1000));
}

}  // namespace

void textmmeshtest::Launch() {
    const float heat = InverseLerp(kSmallDamage, kHugeDamage, value);
    object().Scaled(value >= kHugeDamage ? kGrowth : 1 + kGrowth * heat);
    Play(heat);
    Vibrate(value);
}

void textmmeshtest::Play(float heat) {
    txtmesh->text = std::to_string(value);
    txtmesh->color = Red ? Color{1, 0, 0, 1} : Color{1, 1 - 0.5f * heat, 0, 1};
    const Vec2 start = object().Position();
    targetPosition_ = {LandingX(start.x), start.y + kLeap};
    object().SetLocalRotation(Random::Range(-90, 90));
    isRunning_ = true;
    Start(FadeOut(0.5f, 1));
}

void textmmeshtest::FrameStep() {
    if (!isRunning_) return;
    object().SetPosition(SmoothDamp(object().Position(), targetPosition_, velocity_, smoothTime));
    // A tilt to the right reads as nearly 360 degrees, so such a number somersaults upright.
    object().SetLocalRotation(SmoothDamp(object().LocalRotation(), 0.f, rotationVelocity_, smoothTime));
}

Sequence textmmeshtest::FadeOut(float delayTime, float fadeTime) {
    co_await Seconds(delayTime);
    // FrameStep must stop first, or it would keep pulling the number back to its target while the
    // loop below lifts it.
    isRunning_ = false;
    for (const float start = Time::Now(); Time::Now() - start <= fadeTime;) {
        txtmesh->color.a = 1 - (Time::Now() - start) / fadeTime;
        object().anchoredPosition.y += kRisePerSecond * Time::Delta();
        co_await NextFrame();
    }
    object().Destroy();
}
