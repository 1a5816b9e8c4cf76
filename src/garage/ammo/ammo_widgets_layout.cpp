/*
 * Builds the objects behind the ammo widgets and hands their parts to the component fields, which
 * the widgets' own methods fill later.
 */
#include "garage/ammo/ammo_card_layout.h"
#include "garage/ammo/ammo_widgets.h"
#include "ui/kit/kit.h"

ArenaAmmoButton& AddArenaAmmo(Object& holder) {
    const Vec2 size = holder.Size();
    auto& icon = holder.Add<ArenaAmmoButton>();
    icon.borderImage = holder.Add<Image>();
    kit::Panel(holder, "kit/night", {0, 3, size.x - 14, size.y - 20}).detailScale = 0.6f;
    icon.ammoImage = kit::Picture(holder, {}, {0, 3, size.x * 0.72f, size.y * 0.72f});
    return icon;
}

void BuildTankAmmoButton(Object& root) {
    auto& card = root.Sized(111, 148).Pivoted(Anchor::Bottom).Add<TankAmmoButton>();
    const auto parts = AddAmmoCard(root, {});
    parts.frame.takesTaps = true;
    // The card starts face down; the Flip clip is what shows the face.
    parts.face.Hidden();
    card.btn = root.Add<Button>();
    card.bulletIcon = parts.picture;
    card.badge = parts.corner;
    card.txtLevel = parts.level;
    card.txtDamage = parts.damage;
    card.anim = root.Add<Animator>();
    // The face appears at 0.15 s, when the card has been squeezed to zero width, so the swap
    // itself can't be seen.
    card.anim->State("FaceDown")
        .Triggered("Flip", Clip(0.3f)
                               .ScaleXY(parts.root, {{0, {1, 1}}, {0.15f, {0, 1}}, {0.3f, {1, 1}}})
                               .Active(parts.face, {{0, false}, {0.15f, true}}))
        .Triggered("Hide", kit::Shrink(root, 0.4f));
}
