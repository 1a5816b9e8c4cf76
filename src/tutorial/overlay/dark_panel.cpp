/*
 * Fits four dark pieces around a hole and fades the whole in and out. The disabled flag links
 * Show, Hide and the delayed Disable: whichever of the first two ran last decides whether the
 * panel is switched off.
 */
#include "tutorial/overlay/dark_panel.h"

#include "engine/animation/animator.h"
#include "engine/render/canvas.h"
#include "engine/scene/object.h"

namespace {

constexpr float kFadeSeconds = 0.15f;

}  // namespace

Vec2 AnchorOf(AnchorType anchor) {
    if (anchor == AnchorType::Top) return Anchor::TopLeft;
    return anchor == AnchorType::Center ? Anchor::Left : Anchor::BottomLeft;
}

void DarkPanel::Show() {
    // Only a panel still on screen while fading out needs this clip.
    if (object().IsActive() && disabled) anim->Play("DarkPaneldFadeIn");
    object().SetActive(true);
    BlockTaps(true);
    disabled = false;
}

void DarkPanel::Hide() {
    disabled = true;
    // A panel that is already off is merely marked as disabled.
    if (!object().IsActive()) return;
    anim->Play("DarkPaneldFadeOut");
    BlockTaps(false);
    Invoke("Disable", kFadeSeconds, &DarkPanel::Disable);
}

void DarkPanel::Disable() {
    // A Show during the fade has cleared the flag, and this late call then does nothing.
    if (disabled) object().SetActive(false);
}

void DarkPanel::Set(Vec2 ps, AnchorType anchor, Vec2 size) {
    Show();
    PlaceHole(ps, anchor, size);
}

void DarkPanel::PlaceHole(Vec2 ps, AnchorType anchor, Vec2 size) {
    if (size.x > 0 && size.y > 0) Center->Sized(size);
    Center->Anchored(AnchorOf(anchor)).At(ps);
    FitPieces();
}

void DarkPanel::PhysicsStep() {
    if (Center && Center->anchoredPosition != position) FitPieces();
}

void DarkPanel::FitPieces() {
    position = Center->anchoredPosition;
    // The hole's centre from the lower left corner. On a canvas 1000 wide, a hole 200 wide centred
    // at 300 leaves 200 before it and 600 after.
    const Vec2 middle = kCanvasSize * Center->anchorMax + position;
    const Vec2 before = middle - Center->Size() / 2;
    const Vec2 after = kCanvasSize - middle - Center->Size() / 2;
    left->Sized(before.x, Center->Size().y).SetActive(before.x > 0);
    right->Sized(after.x, Center->Size().y).SetActive(after.x > 0);
    // These two span the canvas; as they hang on the hole, -middle.x brings them back to the
    // screen's edge.
    top->At(-middle.x, 0).Sized(kCanvasSize.x, after.y).SetActive(after.y > 0);
    bottom->At(-middle.x, 0).Sized(kCanvasSize.x, before.y).SetActive(before.y > 0);
}

void DarkPanel::BlockTaps(bool block) {
    object().Require<CanvasGroup>().blocksTaps = block;
}
