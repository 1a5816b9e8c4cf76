#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "tutorial/step_table.h"

class Animator;

// The point of the screen's left edge that a script's position is measured from.
Vec2 AnchorOf(AnchorType anchor);

// Darkens the screen and stops its taps, all but a hole over the one control that matters now. Without a hole it is
// the full back panel.
class DarkPanel final : public Component {
public:
    Ref<Object> Center;                    // the hole
    Ref<Object> top, bottom, left, right;  // the dark pieces, which hang on the hole's edges
    Ref<Animator> anim;
    bool disabled = true;

    void Show();
    // Fades out, and lets taps through from now on.
    void Hide();
    void Disable();
    // Shows the panel with its hole there. A size of zero keeps the hole's own.
    void Set(Vec2 ps, AnchorType anchor, Vec2 size);
    void PlaceHole(Vec2 ps, AnchorType anchor, Vec2 size);

private:
    void Enabled() override { BlockTaps(true); }
    // The dark pieces follow a hole that something else has moved.
    void PhysicsStep() override;
    void FitPieces();
    void BlockTaps(bool block);

    Vec2 position;  // of the hole, when the pieces were last fitted
};
