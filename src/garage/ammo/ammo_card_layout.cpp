/*
 * Builds two pieces of scenery from the kit: an ammo card whose parts are handed back for the
 * caller to fill in, and a swaying lamp with dust in its light.
 */
#include "garage/ammo/ammo_card_layout.h"

#include "engine/particles/particle_system.h"
#include "ui/kit/kit.h"

AmmoCardParts AddAmmoCard(Object& parent, Vec2 position, float scale, Vec2 anchor) {
    // The scale applies to the card's size and to the offsets inside it, but not to its position:
    // at 2 the card is 222 by 296 and still sits at the given point.
    const auto card = kit::Card(parent, Tone::Primary, {position.x, position.y, 111 * scale, 148 * scale, anchor});
    card.badge.root.SetActive(false);
    Object& face = kit::Page(card.root, "front");
    card.picture.object().At(0, 5 * scale).Scaled(0.92f);
    // The picture's parent is moved, not the picture alone, so the picture keeps its place within
    // it.
    card.picture.object().parent()->SetParent(face);
    card.caption.object().SetParent(face);
    card.caption.size = 22 * scale;
    Label& level = kit::Title(face, {0, -19 * scale, 88 * scale, 24 * scale}, {}, 15 * scale);
    Image& corner = kit::Picture(face, {}, {-41 * scale, 59 * scale, 34 * scale, 34 * scale});
    // Filled by position, and several parts share a type: swapping the level and the caption would
    // still compile.
    return {card.root, card.frame, face, card.picture, level, card.caption, corner};
}

void AddHangingLamp(Object& parent, Vec2 hook) {
    Object& chain = parent.AddChild("lamp").At(hook);
    kit::Glow(chain, {0, -190, 340, 340}, palette::Yellow.WithAlpha(0.35f));
    chain.AddChild("shade").Add<Image>(Sprite("deck/lamp"));
    kit::Animate(chain, kit::Sway(chain, 3, 4.2f));
    // Added beside the lamp and not under it, so the dust does not swing along. The alpha starts
    // and ends at 0, so no speck pops in or out.
    parent.AddChild("dust")
        .At(hook - Vec2{0, 240})
        .Add<ParticleSystem>(ParticleSettings{.sprite = "fx/dot",
                                              .rate = 2.5f,
                                              .loop = true,
                                              .lifetime = {3, 5},
                                              .speed = {4, 14},
                                              .size = {3, 7},
                                              .shape = EmitterShape::Box,
                                              .extent = {220, 160},
                                              .startColors = {palette::Cream},
                                              .alphaOverLife = {0, 0.7f, 0}});
}
