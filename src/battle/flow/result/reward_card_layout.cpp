/*
 * Builds the card that a `BattleReward` controls: a physical root with an animated look beneath
 * it. The clips scale and turn just the look, so the body and its collider keep their size.
 */
#include "battle/field/layers.h"
#include "battle/flow/result/result_layout.h"
#include "battle/flow/result/reward_card.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "ui/kit/kit.h"

void BuildBattleReward(Object& root) {
    constexpr Vec2 kSize{108, 148};
    constexpr float kLyingScale = 0.45f;
    root.name = "battleReward";
    root.layer = DebrisLayer;
    root.Sorted(layer::DamageNumbers);
    auto& reward = root.Add<BattleReward>();
    reward.rg = root.Add<RigidBody>();
    reward.rg->freezeRotation = true;
    // The root itself is not scaled, so the box is reduced by hand to 48.6 by 66.6, the size at
    // which the card lies on the ground.
    root.Add<BoxCollider>(kSize * kLyingScale).bounciness = 0.4f;

    Object& look = kit::Box(root, "look").Scaled(kLyingScale);
    kit::Rays(look, {0, 0, 340, 340});
    const auto card = kit::Card(look, Tone::Neutral, {0, 0, kSize.x, kSize.y});
    card.badge.root.SetActive(false);
    card.caption.size = 26;
    reward.sprBack = card.frame;
    reward.sprIcon = card.picture;
    reward.txtCount = card.caption;
    reward.brdLight = kit::Surface("tile", Tone::Primary);
    reward.brdMedium = kit::Surface("tile", Tone::Gold);
    reward.brdHeavy = kit::Surface("tile", Tone::Special);
    reward.brdMetal = kit::Surface("tile", Tone::Confirm);

    reward.animator = root.Add<Animator>();
    // The card sways until it is tapped. `Zoom` also turns the look back to 0, because the tap may
    // catch it in mid-sway. Both clips last 0.5 s, as long as the flights in `BattleReward`.
    reward.animator->State("Lying", kit::Sway(look, 8, 1.2f))
        .Triggered("Zoom", Clip(0.5f).Scale(look, {{0.5f, 1.6f, Ease::OutBack}}).Rotation(look, {{0.5f, 0}}))
        .Triggered("Hide", Clip(0.5f).Scale(look, {{0.5f, 0.1f, Ease::InQuad}}));
}
