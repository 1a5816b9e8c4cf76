/*
 * Builds the body of a gift from a table of looks. GiftTemplate finds the row for what the server
 * sent and returns a template that remembers it; when that template is used, BuildGift puts
 * together collider, body, sparkles and bubble, and hands the controller the parts that it drives
 * later. The trigger names here and the strings that the controller sends must stay the same.
 */
#include "battle/field/objects/gift_layout.h"

#include <fmt/core.h>

#include "battle/field/layers.h"
#include "battle/field/objects/gift.h"
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "ui/kit/theme.h"

namespace {

struct GiftLook {
    std::string_view id;
    std::string_view giftName;  // the name that the server gives it
    const char* icon;
    Color glow;
    const char* caption;
};

constexpr GiftLook kGifts[] = {
    {"Gem", "Gem", "icons/gem", palette::Lilac, ""},
    {"Health", "Health", "icons/health", palette::Coral, ""},
    {"Rage", "Rage", "icons/rage", palette::Orange, ""},
    {"Damage1.5x", "Damage", "icons/damage", palette::Yellow, "×1.5"},
    {"Damage2x", "Damage", "icons/damage", palette::Orange, "×2"},
    {"Damage3x", "Damage", "icons/damage", palette::Red, "×3"},
};

Object& AddBubble(Object& root, const GiftLook& look) {
    Object& bubble = root.AddChild("bubble");
    Object& rays = bubble.AddChild("rays").Sized(120, 120);
    rays.Add<Image>("fx/rays").color = look.glow;
    // Turns on an animator of its own, so it goes on whatever clip the gift is playing; 360
    // degrees in 6 seconds lets the loop close without a jump.
    rays.Add<Animator>().State("Turn", Clip(6).Rotation(rays, {{0, 0}, {6, 360}}).Loop());
    bubble.AddChild("icon").Sized(38, 38).Add<Image>(look.icon);
    bubble.AddChild("glass").Add<Image>("field/gift_bubble");

    auto& caption = bubble.AddChild("caption").At(0, 38).Sized(90, 34).Add<Label>();
    caption.text = look.caption;
    caption.outlineWidth = Label::kThickOutline;
    caption.outlineColor = palette::Ink;
    return bubble;
}

// The clips move the bubble and not the root, so collider and flight path are unaffected. The
// three triggered clips last 1.5, 0.4 and 1 seconds, none longer than the 1.5 seconds after which
// BattleObjectController removes the gift.
Animator& AddClips(Object& root, Object& bubble) {
    auto& animator = root.Add<Animator>();
    animator.State("Appear", Clip(0.4f).Scale(bubble, {{0, 0.2f}, {0.4f, 1, Ease::OutBack}}))
        .State("Idle",
               Clip(1.2f).Scale(bubble, {{0, 1}, {0.6f, 1.1f, Ease::InOutSine}, {1.2f, 1, Ease::InOutSine}}).Loop())
        .Then("Appear", "Idle")
        .Triggered("Collect", Clip(1.5f).Scale(bubble, {{0, 1}, {0.4f, 1.3f}, {1.3f, 1}, {1.5f, 0.2f}}))
        .Triggered("Explode", Clip(0.4f).Scale(bubble, {{0, 1}, {0.2f, 1.5f, Ease::OutQuad}, {0.4f, 0, Ease::InQuad}}))
        .Triggered("Failed", Clip(1)
                                 .Rotation(bubble, {{0, 0}, {0.1f, 18}, {0.25f, -18}, {0.4f, 12}, {0.5f, 0}})
                                 .ScaleXY(bubble, {{0.5f, {1, 1}}, {0.8f, {1.3f, 0.2f}}, {1, {0, 0}}}));
    return animator;
}

void BuildGift(Object& root, const GiftLook& look) {
    root.name = "Gift";
    // On this layer the gift meets only ground and walls, so shells and tanks pass through it.
    root.layer = DebrisLayer;
    root.Sorted(layer::Gifts);
    root.Add<BoxCollider>(Vec2{30, 50}).friction = 5;  // it stays on the slope where it lands

    auto& gift = root.Add<BattleObjectGiftController>();
    gift.GiftId = look.id;
    gift.rigidBody2d = root.Add<RigidBody>();
    gift.rigidBody2d->freezeRotation = true;
    // Silent until the controller plays it: 14 stars at once, then 8 for each 100 units travelled.
    gift.moveParticle = root.AddChild("sparkles")
                            .Add<ParticleSystem>(ParticleSettings{.sprite = "fx/star",
                                                                  .ratePerDistance = 0.08f,
                                                                  .bursts = {{0, 14}},
                                                                  .duration = 1.5f,
                                                                  .lifetime = {0.4f, 0.7f},
                                                                  .speed = {40, 170},
                                                                  .size = {10, 22},
                                                                  .spin = {-200, 200},
                                                                  .startColors = {look.glow, palette::White},
                                                                  .playOnStart = false});
    gift.animator = AddClips(root, AddBubble(root, look));
}

}  // namespace

Template GiftTemplate(const BattleObjectGift& gift) {
    // A value of 1.5 gives "Damage1.5x"; a value with no row, such as 4, ends in an empty
    // template.
    const std::string id = gift.giftName == "Damage" ? fmt::format("Damage{}x", gift.value) : gift.giftName;
    const GiftLook* look = FindBy(kGifts, &GiftLook::id, id);
    if (!look || look->giftName != gift.giftName) return {};  // "Damage2x" is an id, not a name the server gives
    // The captured pointer stays valid however long the template is kept, because the table is
    // static.
    return [look](Object& root) { BuildGift(root, *look); };
}
