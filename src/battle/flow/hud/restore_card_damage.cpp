/*
 * Shows the cost as a percentage at a given point and plays its animation.
 */
#include "battle/flow/hud/restore_card_damage.h"

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "ui/text/percent.h"

void RestoreCardDamage::Show(float position_x, float position_y, int damage) {
    object().SetPosition({position_x, position_y});
    txtDamage->text = PercentText(damage);
    // A cost of 0 still plays the animation, but without the text.
    txtDamage->object().SetActive(damage > 0);
    object().SetActive(true);
    animator->SetTrigger("Show");
}

void RestoreCardDamage::_Hide() {
    object().SetActive(false);
}
