/*
 * Fills a status card from a tank item, updates its turn count and removes it with a closing
 * animation.
 */
#include "battle/flow/hud/players/status_card.h"

#include "battle/field/tank/tank_items.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/text/label.h"

namespace {

constexpr float kHideSeconds = 0.5f;

Sprite PictureOf(LockType type) {
    switch (type) {
        case LockType::MoveAndTarget:
        case LockType::ResetTarget:
        case LockType::Shield: return "icons/status_33";
        case LockType::Shot: return "icons/status_38";
        case LockType::Poison: return "icons/status_34";
        default: return {};
    }
}

}  // namespace

void EffectiveCard::Initial(const TankItems& data) {
    id = data.id;
    // A type without a picture yields an empty sprite, and the icon then keeps what it had.
    if (const Sprite picture = PictureOf(data.type)) icon->sprite = picture;
    SetText(data.turnCount);
}

void EffectiveCard::SetText(int turnCount) {
    txtTurnCount->text = std::to_string(turnCount);
}

void EffectiveCard::Hide() {
    animator->SetTrigger("Hide");
    // The half second leaves the triggered animation time to be seen.
    DestroyAfter(kHideSeconds);
}
