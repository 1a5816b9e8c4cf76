/*
 * Fills and lights one ammo button: picture, kind, damage and level, plus a fire effect and a
 * badge for the damage multiplier. Selecting and darkening both go through CheckMultiplier, which
 * asks the battle for the multiplier when the button is selected and lit, and otherwise falls back
 * to 1.
 */
#include "battle/flow/hand/ammo_button.h"

#include "battle/flow/battle_controller.h"
#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/common.h"
#include "ui/text/text.h"

void BattleAmmoButton::SetIcon(const Sprite& iconSprite, int BulletId, int tankDamage) {
    const bool heals = C_AmmoInfo::IsHealthyAmmo(BulletId);
    const bool shields = C_AmmoInfo::IsShieldAmmo(BulletId);
    healthIcon->SetActive(heals);
    shieldIcon->SetActive(shields);
    skullIcon->SetActive(!heals && !shields);
    iconImage->sprite = iconSprite;

    const GameBullet* ammo = SharedInfo::cache.GetBullet(BulletId);
    // An id the cache does not know keeps its new picture, while both texts stay as they were.
    if (!ammo) return;
    const int level = SharedInfo::playerInfo.AmmoLevel(BulletId);
    txtDamage->text = std::to_string(ammo->DamageAt(level, tankDamage));
    txtAmmoLevel->text = Text(msg::LevelNumber, level);
}

void BattleAmmoButton::SetBorder(const Sprite& sprite) {
    borderImage->sprite = sprite;
}

void BattleAmmoButton::Disable() {
    isDisabled = true;
    button->interactable = false;
    iconImage->grey = true;
    iconImage->color = txtAmmoLevel->color = txtDamage->color = {0.5f, 0.5f, 0.5f, 1};
}

void BattleAmmoButton::Select(bool selected) {
    _selected = selected;
    anim->SetBool("Selected", selected);
    CheckMultiplier(selected);
}

void BattleAmmoButton::CheckMultiplier(bool show) {
    const float multiplier = show && _selected ? InputManager::instance->GetPlayerDamageMultiplier() : 1;
    // Any multiplier above 1 lights the fire, but a badge needs an exact match: 1.2 would burn
    // without one.
    multiplier > 1 ? fireParticleSystem->Play() : fireParticleSystem->Stop();
    ShowBadge(multiplier);
}

void BattleAmmoButton::ShowBadge(float multiplier) {
    if (obj1_5x) obj1_5x->SetActive(multiplier == 1.5f);
    if (obj2x) obj2x->SetActive(multiplier == 2);
    if (obj3x) obj3x->SetActive(multiplier == 3);
}

void BattleAmmoButton::DarkPanel(bool show) {
    isDark = show;
    // A disabled button leaves its panel as it is, though isDark still records the request.
    if (!isDisabled) darkPanel->SetActive(show);
    // Darkening puts the effect out; lighting the button again brings it back if the button is
    // still selected.
    CheckMultiplier(!show);
}

void BattleAmmoButton::LevelupRage() {
    anim->Play("RageButtonLevelup");
}
