/*
 * Shows a tank's pieces in its colour and greys them when it is wrecked. The controller gathers
 * the pieces once, in Initial, and hands them its colour when the clamped level differs from the
 * shown one. A piece then swaps its sprite in its own FrameStep.
 */
#include "battle/field/tank/tank_parts.h"

#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "ui/tanks/tank_model.h"

namespace {

constexpr Color kWreckTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void InBattleTankPart::Setup() {
    renderer_ = object().Get<Image>();
    // The sprite present at setup becomes the blue picture, replacing whatever BlueColor held.
    if (renderer_) BlueColor = renderer_->sprite;
}

void InBattleTankPart::FrameStep() {
    if (color == lastColor_) return;
    lastColor_ = color;
    const Sprite& picture = color == TankColor::Red ? RedColor : color == TankColor::Yellow ? YellowColor : BlueColor;
    if (picture && renderer_) renderer_->sprite = picture;
}

void InBattleTankPartController::Initial(Stages stages) {
    stages_ = std::move(stages);
    const auto found = object().GetAllInChildren<InBattleTankPart>();
    parts_.assign(found.begin(), found.end());
    if (!animator) animator = object().Get<Animator>();
}

void InBattleTankPartController::FrameStep() {
    level = std::clamp(level, 1, kTopTankLevel);
    // shownLevel_ starts at -1, which no clamped level equals, so the first frame always passes
    // the colour on.
    if (level == shownLevel_) return;
    shownLevel_ = level;
    for (const auto& part : parts_) {
        if (part) part->color = color;
    }
}

void InBattleTankPartController::Gray() {
    for (const auto& part : parts_) {
        Image* picture = part ? part->object().Get<Image>() : nullptr;
        if (!picture) continue;
        picture->color = kWreckTint;
        picture->grey = true;
    }
}
