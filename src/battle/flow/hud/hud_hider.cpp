/*
 * Moves the top group up and the bottom group down, a step per frame, once HideAll or HideControls
 * has raised its flag. Neither flag is lowered again, so hiding is final for this component.
 */
#include "battle/flow/hud/hud_hider.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"

namespace {

constexpr float kSlidePerSecond = 500;
constexpr float kTopRestsAbove = -120;
constexpr float kBottomGoneBelow = -130;

}  // namespace

void BattleCanvasController::HideAll() {
    object().Require<Animator>().Play("CanvasHide");
    hiding_ = true;
}

void BattleCanvasController::HideControls() {
    hidingControls_ = true;
}

void BattleCanvasController::FrameStep() {
    const float slide = kSlidePerSecond * Time::Delta();
    if (hiding_) {
        const float top = TopCanvas->anchoredPosition.y;
        // The limit is tested before the step, so the group can come to rest up to one step past
        // it: 10 units at 0.02 seconds a frame.
        if (top < kTopRestsAbove) TopCanvas->At(0, top + slide);
    }
    const Vec2 bottom = ButtomCanvas->Position();
    if ((hiding_ || hidingControls_) && bottom.y > kBottomGoneBelow) ButtomCanvas->SetPosition(bottom - Vec2{0, slide});
}
