/*
 * Fills ammo icons and cards from an ammo id, and runs a card of the hand from its entrance to its
 * removal. Initial sets the card up and starts the fan, the fan ends by flipping the card, and
 * Hide plays the exit before the object is destroyed. Pictures come from lookup functions, level
 * and damage from SharedInfo.
 */
#include "garage/ammo/ammo_widgets.h"

#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "garage/ammo/ammo_look.h"
#include "msg/common.h"
#include "ui/pictures.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/text.h"

void AmmoIcon::Initial(const Sprite& ammo, const Sprite& frame) {
    ammoImage->sprite = ammo;
    borderImage->sprite = frame;
}

void ArenaAmmoButton::Show(int ammoId, bool disable) {
    Initial(AmmoPicture(ammoId), AmmoFrame(ammoId));
    ammoImage->grey = borderImage->grey = disable;
}

void TankAmmoButton::Initial(int ammoId, int index, int count, Callback<int> click) {
    _ammoId = ammoId;
    badge->sprite = AmmoBadge(ammoId);
    bulletIcon->sprite = AmmoPicture(ammoId);
    // Initial may run again on the same card; without the clearing, one tap would call click
    // twice.
    btn->onClick.Clear();
    btn->onClick.Add(this, [click, ammoId] { click(ammoId); });
    Start(FanOut(index, count));

    const GameBullet* ammo = SharedInfo::cache.GetBullet(ammoId);
    if (!ammo || SharedInfo::cache.updateAmmoValues.empty()) return;
    const int level = SharedInfo::playerInfo.AmmoLevel(ammoId);
    txtLevel->text = Text(msg::LevelNumber, level);
    txtDamage->text = std::to_string(ammo->DamageAt(level));
}

Sequence TankAmmoButton::FanOut(int index, int count) {
    constexpr float kDegreesApart = 12;
    constexpr float kTurnSeconds = 0.2f;
    constexpr float kBeat = 0.1f;
    // Centres the hand on zero: of 5 cards, index 0 turns to 12 * (2 - 0) = 24 degrees, index 2
    // stays upright and index 4 ends at -24.
    const float angle = kDegreesApart * ((count - 1) / 2.f - index);
    co_await Seconds(kBeat);
    for (float elapsed = 0; elapsed < kTurnSeconds; elapsed += Time::Delta()) {
        object().SetLocalRotation(angle * elapsed / kTurnSeconds);
        co_await NextFrame();
    }
    object().SetLocalRotation(angle);
    // The wait grows with the index, so the cards turn over one after another: index 3 waits 0.3
    // s.
    co_await Seconds(index * kBeat);
    OverlapUiSound("cardFlip");
    Flip();
}

void TankAmmoButton::Flip() {
    anim->SetTrigger("Flip");
}

void TankAmmoButton::Hide() {
    anim->SetTrigger("Hide");
    DestroyAfter(0.5f);
}

void DialogAcceptBuyAmmo::FrameStep() {
    if (resourceType != ResourceType::Gem) return;
    Icon->sprite = ResourcePicture(resourceType);
    txtValue->text = std::to_string(value);
}
