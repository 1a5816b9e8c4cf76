/*
 * Shows the share of health a returned card has cost and sends an effect from there to the
 * player's own health bar. `Show` only sets the text and the trigger; the clip calls back into
 * `emit`, which flies the effect along `PathBetween`, and `Arrive` ends it.
 */
#include "battle/flow/hand/restore_cost.h"

#include "battle/flow/hud/players/player_panel.h"
#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"

namespace {

constexpr float kShrinkSeconds = 0.5f;

// With no panel for the player, the way ends at the zero point.
Vec2 OwnHealthBar() {
    for (const HealthBarController* panel : World::FindAll<HealthBarController>()) {
        if (panel->healthCollectorPosition && panel->PlayerId == SharedInfo::playerInfo.PlayerID)
            return panel->healthCollectorPosition->Position();
    }
    return {};
}

}  // namespace

void CardRestoreCostDisplayer::Show(int healthDec) {
    txtHealthDecPercent->text = fmt::format("-{}%", healthDec);
    animator->SetTrigger("Show");
}

// With the default of 2 parts there is one swung point halfway, then the end. With 4, the points
// at 1/4, 2/4 and 3/4 swing to one side, the other and back.
std::vector<Vec2> CardRestoreCostDisplayer::PathBetween(Vec2 start, Vec2 end) const {
    const Vec2 way = end - start;
    Vec2 swing = Vec2{-Ratio(way.y, way.x), Ratio(way.x, way.y)} * tel;
    std::vector<Vec2> points;
    for (int part = 1; part < curveParts; ++part) {
        points.push_back(start + way / static_cast<float>(curveParts) * static_cast<float>(part) + swing);
        swing = -swing;
    }
    // Without swing, so the flight ends exactly on the target.
    points.push_back(end);
    return points;
}

// The effect is put on `start` first, because the path leaves that point out.
void CardRestoreCostDisplayer::emit() {
    const Vec2 start = effectStartPosition->Position();
    Object& effect = Instantiate(prefab, object());
    effect.SetPosition(start);
    Tween::Follow(effect, PathBetween(start, OwnHealthBar()), duration)
        .Easing(Ease::InOutSine)
        .OnComplete(this, [this, &effect] { Arrive(effect); });
}

// The impact is an object of its own, so it plays on while the effect shrinks for 0.5 s and is
// destroyed.
void CardRestoreCostDisplayer::Arrive(Object& effect) {
    if (impactParticle) Instantiate(impactParticle, object()).SetPosition(effect.Position());
    Tween::Scale(effect, 0, kShrinkSeconds).OnComplete([&effect] { effect.Destroy(); });
}
