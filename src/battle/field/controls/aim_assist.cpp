/*
 * Previews a shot as dots placed along its computed flight path. Callers set the colour once
 * through Initial and feed angle and power through SetAimInfo; LateFrameStep then fades, scrolls
 * and places the dots from the stored values. Show and Hide only change the goal of the fade.
 */
#include "battle/field/controls/aim_assist.h"

#include "battle/flow/hand/card_hand.h"
#include "battle/shot/game_bullet.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/image.h"

namespace {

constexpr int kDotCount = 10;
constexpr float kFadePerSecond = 2;
constexpr float kStraightShotPower = 35;
constexpr float kFarDotScale = 0.6f;
constexpr Color kUnseen{0, 0, 0, 0};

bool SelectedAmmoFliesStraight() {
    return BattleDeckManager::instance && GameBullet::IsMoveLinear(BattleDeckManager::instance->SelectedAmmoId);
}

}  // namespace

// An aim outline initialises its preview at every showing: the dots are made once and only change colour.
void AimAssist::Initial(Color color) {
    color_ = color;
    while (Count(dots) < kDotCount) dots.emplace_back(Instantiate<Image>(sprTemplate, object()));
    for (const Ref<Image>& dot : dots) dot->color = color;
}

void AimAssist::SetAimInfo(float angle, float power) {
    angle_ = angle;
    power_ = power;
}

void AimAssist::LateFrameStep() {
    alpha_ = MoveTowards(alpha_, show_ ? 1 : 0, kFadePerSecond * Time::Delta());
    scroll_ += Time::Delta();
    // At the wrap each dot has reached the next one's starting place, so the row seems to flow
    // without a jump.
    if (scroll_ > mul) scroll_ = 0;
    PlaceDots();
}

void AimAssist::PlaceDots() {
    const bool straight = SelectedAmmoFliesStraight();
    // Straight-flying ammo ignores the chosen power and, below, gravity too.
    const float power = straight ? kStraightShotPower : power_;
    const float force = SharedInfo::settings.BulletShotPower.Get() * (power / 100);
    const Vec2 velocity = Vec2::FromDegrees(angle_) * force / GravityScale;
    const Vec2 gravity = straight ? Vec2{} : Physics::kGravity;

    const Vec2 muzzle = object().Position();
    Vec2 previous = muzzle;
    float way = 0;
    for (int i = 0; i < Count(dots); ++i) {
        // With `mul` 0.08 and a scroll of 0.04, dot 3 shows the shell 0.28 s after launch.
        const float time = mul * i + scroll_;
        const Vec2 place = muzzle + velocity * time + gravity * (0.5f * time * time);
        way += Distance(std::exchange(previous, place), place);
        // The way is summed from dot to dot; halfway to `maxDistance` the scale is 0.8.
        dots[i]->object().Scaled(Lerp(1.f, kFarDotScale, way / maxDistance)).SetPosition(place);
        dots[i]->color = way < maxDistance ? color_.WithAlpha(alpha_) : kUnseen;
    }
}
